#pragma once

// Drakkar sailing packs. The drakkar settings asset cannot be loaded yet, so Init does nothing.
class DrakkarPacksController {
public:
    void Init() {}
};
