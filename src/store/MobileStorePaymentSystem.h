#pragma once

// The store's payment system. No store is present yet, so no purchase ever waits for its validation.
class MobileStorePaymentSystem {
public:
    // Validates the next waiting purchase with the game server when no validation runs.
    void ValidateNext() {}
};
