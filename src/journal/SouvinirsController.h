#pragma once

// The souvenirs; the souvenir settings cannot be loaded yet.
class SouvinirsController {
public:
    // Empties the found souvenirs of the save.
    void Reset();
};
