#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/mechanics/IMechanic.h"

// The level's gift sets: the layers a gift bubble of each key may turn into. Made anew at every level start
// or retry.
class GiftController {
public:
    struct GiftData {
        std::string giftKey;
        // Logics not yet bound to any cell.
        std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> mechanics;
    };

    std::vector<GiftData> gifts;
};
