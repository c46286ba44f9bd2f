#pragma once

#include <functional>
#include <string>

#include "journal/ISouvenirsIsland.h"

// The island's side of installing a souvenir: the camera, the building's skin and the character.
class SouvenirsIsland : public Souvenirs::ISouvenirsIsland {
public:
    void MoveCamera(float x, float z, float zoom, std::function<void()> arrived) override;
    void ZoomCamera(float zoom) override;
    void ProgressBuilding(const std::string& building, int skinId) override;
    void CreateCharacterAtPoint(const std::string& character, const std::string& point) override;
};
