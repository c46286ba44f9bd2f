#pragma once

// Drakkar sailing packs. The drakkar settings asset cannot be loaded yet, so Init does nothing and no pack
// sails.
class DrakkarPacksController {
public:
    void Init() {}
    // Forgets every pack's data.
    void Reset();
    // Without any pack data, creates that of pack 1, makes it current and saves.
    void CheckPacksDataCountIsZero();

    // A pack's voyage timer runs.
    bool Get_IsTimerOn() const { return false; }
    bool IsAllPacksCompleted() const { return false; }
};
