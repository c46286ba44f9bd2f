#pragma once

#include <functional>
#include <string>

namespace Souvenirs {

// What installing a souvenir asks of the island; the island module lends it.
class ISouvenirsIsland {
public:
    virtual ~ISouvenirsIsland() = default;

    // Moves the island camera to the world point (x, 0, z) at its default speed and zooms it, without holding
    // it against touches; `arrived` joins the camera's arrival callbacks and leaves them before it first
    // runs. Nothing without the camera.
    virtual void MoveCamera(float x, float z, float zoom, std::function<void()> arrived) = 0;
    // Factor 1 is the camera's default size. Nothing without the camera.
    virtual void ZoomCamera(float zoom) = 0;
    // The building switches to that skin without animation; nothing without the island.
    virtual void ProgressBuilding(const std::string& building, int skinId) = 0;
    // The character at the named point of the quests' waypoints, facing forward, idling and playing "idle";
    // a point the waypoints lack is logged and places nothing.
    virtual void CreateCharacterAtPoint(const std::string& character, const std::string& point) = 0;
};

}  // namespace Souvenirs
