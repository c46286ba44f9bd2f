/*
 * Derives a canvas's scale, size and sorting order by walking up to its ancestor canvases on each
 * call, so nothing cached goes stale when the hierarchy or screen changes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

Canvas* Canvas::ParentCanvas() const {
    Transform* parent = transform().parent();
    // The search starts at the parent, otherwise a canvas would find itself and rootCanvas would
    // never end.
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* canvas = const_cast<Canvas*>(this);
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    // Blending logarithms averages ratios: with a 1080x1920 reference, a 2160x1920 screen and
    // match 0.5, the logs 1 and 0 give 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
}

Vector2 Canvas::rectSize() const {
    if (!isRootCanvas()) return RectTransformUtility::GetRect(transform()).size();
    const float factor = scaleFactor();
    return {static_cast<float>(Screen::width()) / factor, static_cast<float>(Screen::height()) / factor};
}

int Canvas::effectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_)
        if (const Canvas* parent = canvas->ParentCanvas())
            canvas = parent;
        else
            break;
    return canvas->sortingOrder_;
}

}  // namespace Engine::UI
