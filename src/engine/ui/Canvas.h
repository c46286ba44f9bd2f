#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. A root canvas spans the screen and scales with the screen size against its reference
// resolution; a canvas under another canvas is a nested canvas that keeps its parent's scale and, unless it
// overrides sorting, its parent's sorting order.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a camera-mode canvas.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    // 0 matches the width, 1 the height, values between blend them (logarithmically).
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }

    // Screen pixels per canvas unit: 2^lerp(log2(screen width / reference width), log2(screen height /
    // reference height), match) for a root canvas (1 when the reference resolution is not positive); a nested
    // canvas has its root's.
    float scaleFactor() const;
    // A root canvas: the screen size over the scale factor. A nested canvas: the size of its rect.
    Vector2 rectSize() const;
    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The sorting order its graphics sort by: its own when it is a root or overrides sorting, else its parent
    // canvas's.
    int effectiveSortingOrder() const;

private:
    Canvas* ParentCanvas() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
};

}  // namespace Engine::UI
