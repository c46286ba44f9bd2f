#pragma once

class StoreSpecialOffer;

// Server-fed special offers. No offer list can be asked for yet, so none is loaded.
class SpecialOffersController {
public:
    // The first loaded one-time store offer; none while no offers are loaded.
    const StoreSpecialOffer* GetOneTimeSpecialOffer() const { return nullptr; }
};
