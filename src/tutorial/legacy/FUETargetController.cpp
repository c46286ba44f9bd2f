/*
 * Builds a lit copy of each target under _root, keeps it over the target frame by frame, and
 * removes the set at once or after a fade-out. _targetsClones gets one entry per target, null for
 * a missing one, so its indices match the list given to Lightup. Press subscriptions are separate:
 * they are stored as removal functions, and Lightdown leaves them in place until
 * ClearTargetsEvents runs.
 */
#include "tutorial/legacy/FUETargetController.h"

#include <algorithm>

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "tutorial/legacy/FUEOverlay.h"

namespace FUE {

void FUETargetController::Lightup(const std::vector<Engine::GameObject*>& targets, bool pulse,
                                  std::function<void()> onClickCallback) {
    Active = true;
    DestroyClones();
    for (Engine::GameObject* target : targets) {
        if (!target || !_root) {
            _targetsClones.emplace_back(nullptr);
            continue;
        }
        Engine::GameObject* copy = &CopyWithLabels(*target, _root->transform());
        copy->SetActive(true);
        auto* lit = copy->AddComponent<FUE_OLD::FUETarget>();
        // Drawn centred on the target whatever its anchors were: its size and place follow every frame.
        Engine::Transform& rect = copy->transform();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        // Each copy goes in front of its siblings, so targets A, B, C end up in the order C, B, A.
        rect.SetAsFirstSibling();
        // The callback is copied, not moved, because every copy in the loop needs its own.
        lit->Lightup(_fadeDuration, pulse, *target, onClickCallback);
        // Resizing the copy can shift children anchored to its edges, so this comes before the
        // child rects are taken from the target below.
        Follow(*lit);
        const Engine::Transform& from = target->transform();
        // The two child counts may differ, so only indices present in both are visited: 3 and 2
        // children give 0 and 1. Deeper levels are not touched.
        const int children = std::min(from.childCount(), rect.childCount());
        for (int c = 0; c < children; ++c) {
            const Engine::Transform& source = *from.GetChild(c);
            Engine::Transform& mirror = *rect.GetChild(c);
            if (!source.IsRect() || !mirror.IsRect()) continue;
            mirror.SetLocalPosition(source.localPosition());
            mirror.SetAnchoredPosition(source.anchoredPosition());
            mirror.SetSizeDelta(source.sizeDelta());
        }
        _targetsClones.emplace_back(lit);
    }
}

void FUETargetController::LateUpdate() {
    if (!Active) return;
    for (const Engine::Ref<FUE_OLD::FUETarget>& lit : _targetsClones)
        if (lit) Follow(*lit);
}

void FUETargetController::Follow(FUE_OLD::FUETarget& lit) {
    // The size first: the copy is placed by its middle.
    lit.FollowSize();
    if (const Engine::GameObject* target = lit.Target()) FollowTarget(lit.gameObject(), *target);
}

void FUETargetController::Lightdown(bool immediately) {
    if (!Active) return;
    if (!immediately) {
        bool fading = false;
        for (const Engine::Ref<FUE_OLD::FUETarget>& lit : _targetsClones) {
            if (!lit) continue;
            fading = true;
            lit->Lightdown(_fadeDuration, [self = Engine::Ref<FUETargetController>(this), lit] {
                if (self) self->TidyUp(lit.Get());
            });
        }
        // Active has to stay true while copies fade, both for LateUpdate to keep placing them and
        // for the closing Lightdown(true) to get past its first check.
        if (fading) return;
    }
    DestroyClones();
    Active = false;
}

void FUETargetController::TidyUp(const FUE_OLD::FUETarget* finished) {
    // A copy of a set shown before went with it; the set goes once none of it is busy.
    const bool shown = std::any_of(_targetsClones.begin(), _targetsClones.end(),
                                   [finished](const auto& lit) { return lit && lit.Get() == finished; });
    // With two copies ending one after the other, the first finds the second busy and leaves the
    // set alone; the second removes both. Each copy's Busy must be false before its callback runs.
    if (shown && !Busy()) Lightdown(true);
}

void FUETargetController::DestroyClones() {
    for (const Engine::Ref<FUE_OLD::FUETarget>& lit : _targetsClones)
        if (lit) Engine::Destroy(lit->gameObject());
    _targetsClones.clear();
}

bool FUETargetController::Busy() const {
    return std::any_of(_targetsClones.begin(), _targetsClones.end(),
                       [](const auto& lit) { return lit && lit->Busy; });
}

std::vector<FUE_OLD::FUETarget*> FUETargetController::Clones() const {
    std::vector<FUE_OLD::FUETarget*> clones;
    for (const Engine::Ref<FUE_OLD::FUETarget>& lit : _targetsClones) clones.push_back(lit.Get());
    return clones;
}

void FUETargetController::SetTargetOnPress(const std::vector<Engine::GameObject*>& targets,
                                           std::function<void()> onCompleteCallback) {
    // Old subscriptions go first, so repeated calls do not pile up callbacks on a target. They are
    // removed even when there is no island scene to subscribe to.
    ClearTargetsEvents();
    IIslandScene* island = ::Core::HasInstance() ? ::Core::Instance()->Service<IIslandScene>() : nullptr;
    if (!island) return;
    for (Engine::GameObject* target : targets)
        if (target)
            if (std::function<void()> remove = island->SubscribeToPressComplete(*target, onCompleteCallback))
                _pressSubscriptions.push_back(std::move(remove));
}

void FUETargetController::ClearTargetsEvents() {
    for (const std::function<void()>& remove : _pressSubscriptions) remove();
    _pressSubscriptions.clear();
}
}  // namespace FUE
