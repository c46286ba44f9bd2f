/*
 * Projects a world point through the camera to a viewport fraction, scales it to the canvas and
 * pins the transform there through its anchors and anchored position.
 */
#include "economy/WorldPin.h"

#include "engine/ui/RectTransformUtility.h"

namespace WorldPin {

void Place(const Engine::Camera& camera, const Engine::Vector3& world, Engine::Transform& canvas,
           Engine::Transform& self, Engine::Vector3& viewport, Engine::Vector2& canvasPosition) {
    if (camera.pixelWidth() <= 0 || camera.pixelHeight() <= 0) return;
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    viewport = {screen.x / static_cast<float>(camera.pixelWidth()),
                screen.y / static_cast<float>(camera.pixelHeight()), screen.z};
    const Engine::UI::Rect area = Engine::UI::RectTransformUtility::GetRect(canvas);
    // Moves the origin to the canvas's centre: at width 800, viewport.x 0.75 gives 600 - 400 =
    // 200.
    canvasPosition = {viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2};
    const Engine::UI::Rect whole = Engine::UI::RectTransformUtility::ScreenRect(canvas);
    const Engine::UI::Rect parent =
        self.parent() ? Engine::UI::RectTransformUtility::ScreenRect(*self.parent()) : whole;
    if (parent.width <= 0 || parent.height <= 0) return;
    const Engine::Vector2 centre = whole.center();
    // The canvas's centre as a fraction of the parent: centre 400 in a parent at x 100, 400 wide,
    // gives 0.75.
    const Engine::Vector2 anchor{(centre.x - parent.x) / parent.width, (centre.y - parent.y) / parent.height};
    self.SetAnchorMin(anchor);
    self.SetAnchorMax(anchor);
    self.SetAnchoredPosition(canvasPosition);
}

}  // namespace WorldPin
