/*
 * Finds the graphics of one canvas that lie under a pointer and reports each as a hit. The
 * raycaster is registered with the event system while it is enabled. In Raycast each live graphic
 * goes through a chain of filters, and a survivor gets the canvas's sorting order and a depth
 * counted from the draw order. Hits are appended unsorted.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/detail/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

void GraphicRaycaster::OnEnable() {
    EventSystem::AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(this);
}

void GraphicRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    const int sortOrder = canvas->effectiveSortingOrder();
    // Only the live graphics are looked at, not every component of the scenes.
    const std::vector<Graphic*> live = Graphic::Live();
    for (Graphic* graphic : live) {
        if (!graphic || !detail::World::Listed(*graphic)) continue;
        if (!graphic->raycastTarget() || graphic->canvas() != canvas) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->transform(), pointer.position))
            continue;
        if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
        if (const auto clip = ScrollRect::ClipOf(graphic->gameObject());
            clip && !clip->Contains(pointer.position))
            continue;
        RaycastResult hit;
        hit.gameObject = &graphic->gameObject();
        hit.sortOrder = sortOrder;
        // The draw order: one more than the live graphics drawn before it.
        hit.depth = 1 + static_cast<int>(std::count_if(live.begin(), live.end(), [&](const Graphic* other) {
                        // The count spans the graphics of all canvases, hit or not, so the third
                        // one in draw order gets 1 + 2 = 3; null slots and unlisted graphics add
                        // nothing.
                        return other && detail::World::Listed(*other) &&
                               detail::World::ListedBefore(*other, *graphic);
                    }));
        hits.push_back(std::move(hit));
    }
}

}  // namespace Engine::UI
