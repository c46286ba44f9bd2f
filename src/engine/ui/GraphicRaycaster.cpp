#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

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
    int drawOrder = 0;
    for (Graphic* graphic : FindObjectsOfType<Graphic>()) {
        ++drawOrder;
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->canvas() != canvas)
            continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->transform(), pointer.position))
            continue;
        if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) continue;
        RaycastResult hit;
        hit.gameObject = &graphic->gameObject();
        hit.sortOrder = sortOrder;
        hit.depth = drawOrder;
        hits.push_back(std::move(hit));
    }
}

}  // namespace Engine::UI
