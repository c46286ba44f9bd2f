#pragma once

// The shop of building skins; the shop settings cannot be loaded yet.
class ShopController {
public:
    // Empties the bought shop items of the save.
    void Reset();
};
