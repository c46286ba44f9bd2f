#pragma once

#include <string>

// Rewarded videos over the Crossvane SDK; no video can be shown yet.
class AdsController {
public:
    // Takes the Crossvane wrapper and the storage controller from Core.
    void Init() {}

    std::string defaultPlacement = "default";
};
