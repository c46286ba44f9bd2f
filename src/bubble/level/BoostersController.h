#pragma once

#include <memory>

#include "core/model/BoosterType.h"

class BoosterBase;
class FieldController;

// The level's booster factory, made anew on every level start and retry.
class BoostersController {
public:
    explicit BoostersController(FieldController& fc) : _FC(&fc) {}
    // A new booster of the type bound to its own empty field item, with its graphics; none, logged, when its
    // class or its template is missing.
    std::shared_ptr<BoosterBase> InitBooster(BoosterType bType) const;

    FieldController* _FC;
};
