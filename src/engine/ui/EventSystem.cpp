/*
 * Turns touches into pointer events on game objects. Each frame the tick feeds every touch through
 * Press, Move and Release, which raycast, look up the hierarchy for the nearest handler and call
 * it; the state of a finger lives in a map between frames. DispatchTap runs the same Press and
 * Release on a temporary state. Handlers may destroy objects or switch dispatch off in the middle
 * of this, so targets are held in references and checked again before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"
#include "engine/ui/Systems.h"

namespace Engine {

namespace {

constexpr float kDefaultDragThreshold = 10;
// The pointer of taps dispatched at once; no injected pointer uses it.
constexpr int kTapPointerId = INT_MIN;

struct PointerState {
    PointerEventData data;
    bool eligibleForClick = false;
    bool released = false;  // lifted this frame (or dispatch switched off); dropped at the next dispatch
};

struct EventSystemState {
    std::vector<IRaycaster*> raycasters;
    std::map<int, PointerState> pointers;
    float dragThreshold = kDefaultDragThreshold;
    bool enabled = true;
};

EventSystemState& S() {
    static detail::NoDestructor<EventSystemState> s;
    return *s;
}

GameObject* ParentOf(const GameObject& go) {
    Transform* parent = go.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

template <typename Handler>
bool HasHandler(const GameObject& go) {
    // An inactive object is passed over, so FindHandler goes on to its ancestors.
    if (!go.activeInHierarchy()) return false;
    for (Handler* h : go.GetComponents<Handler>())
        if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest ancestor with an active handler of the kind.
template <typename Handler>
GameObject* FindHandler(GameObject* go) {
    for (GameObject* o = go; o; o = ParentOf(*o))
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls every active handler of the kind on the object; true when one ran.
template <typename Handler>
bool Execute(GameObject* target, PointerEventData& e, void (Handler::*call)(PointerEventData&)) {
    if (!target) return false;
    // References to all handlers are gathered before any runs, since one handler may destroy or
    // disable another; each is tested again just before its own call.
    std::vector<Ref<Component>> handlers;
    for (Handler* h : target->GetComponents<Handler>()) handlers.emplace_back(dynamic_cast<Component*>(h));
    bool ran = false;
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        ran = true;
        detail::World::Guard(c, [&] { (dynamic_cast<Handler*>(c)->*call)(e); });
    }
    return ran;
}

// Returns the object found, or null when neither the object nor an ancestor handles the event.
template <typename Handler>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& e, void (Handler::*call)(PointerEventData&)) {
    GameObject* target = FindHandler<Handler>(go);
    Execute(target, e, call);
    return target;
}

void UpdateRaycast(PointerEventData& e) {
    const auto hits = EventSystem::RaycastAll(e);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void HandleEnterExit(PointerEventData& e, GameObject* entered) {
    GameObject* previous = e.pointerEnter.Get();
    if (previous == entered) return;
    // All four lookups happen before any callback can alter the hierarchy. Comparing handlers
    // rather than hit objects means that moving between two children of one handler sends it
    // neither exit nor enter.
    GameObject* oldExit = FindHandler<IPointerExitHandler>(previous);
    GameObject* newExit = FindHandler<IPointerExitHandler>(entered);
    GameObject* oldEnter = FindHandler<IPointerEnterHandler>(previous);
    // Held as a reference because the exit callback below may destroy the object about to be
    // entered.
    Ref<GameObject> newEnter = FindHandler<IPointerEnterHandler>(entered);
    e.pointerEnter = entered;
    if (oldExit && oldExit != newExit) Execute(oldExit, e, &IPointerExitHandler::OnPointerExit);
    if (newEnter && newEnter.Get() != oldEnter)
        Execute(newEnter.Get(), e, &IPointerEnterHandler::OnPointerEnter);
}

void Press(PointerState& p, Vector2 position) {
    auto& e = p.data;
    e.position = position;
    e.delta = {};
    e.pressPosition = position;
    e.used = false;
    UpdateRaycast(e);
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    HandleEnterExit(e, e.pointerCurrentRaycast.gameObject.Get());
    Ref<GameObject> pressed =
        ExecuteHierarchy(e.pointerCurrentRaycast.gameObject.Get(), e, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not pointer-down still has to be remembered as pressed, or
    // Release would never click it.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
    e.pointerPress = pressed;
    e.pointerDrag = FindHandler<IDragHandler>(e.pointerCurrentRaycast.gameObject.Get());
    e.dragging = false;
    e.clickCount = 0;
    p.eligibleForClick = true;
}

void Move(PointerState& p, Vector2 position) {
    auto& e = p.data;
    e.delta = position - e.position;
    e.position = position;
    UpdateRaycast(e);
    HandleEnterExit(e, e.pointerCurrentRaycast.gameObject.Get());
    if (!e.pointerDrag) return;
    // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // pixels away. The distance is measured from the press, so slow movement adds up over frames.
    if (!e.dragging && (position - e.pressPosition).Magnitude() >= S().dragThreshold) {
        Execute(e.pointerDrag.Get(), e, &IBeginDragHandler::OnBeginDrag);
        e.dragging = true;
        // A drag takes the pointer from the pressed object: it is released and will not be clicked.
        if (e.pointerPress && e.pointerPress != e.pointerDrag) {
            Execute(e.pointerPress.Get(), e, &IPointerUpHandler::OnPointerUp);
            e.pointerPress = nullptr;
            p.eligibleForClick = false;
        }
    }
    // The move that begins a drag also delivers its first OnDrag, because dragging was set just
    // above.
    if (e.dragging && e.delta != Vector2{}) Execute(e.pointerDrag.Get(), e, &IDragHandler::OnDrag);
}

void Release(PointerState& p) {
    auto& e = p.data;
    Execute(e.pointerPress.Get(), e, &IPointerUpHandler::OnPointerUp);
    // Uses the hit from the last Press or Move. A click needs the nearest click handler there to
    // be the pressed object, so sliding off a button before lifting cancels it.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.Get());
    if (p.eligibleForClick && e.pointerPress && e.pointerPress == clickTarget) {
        e.clickCount = 1;
        Execute(clickTarget, e, &IPointerClickHandler::OnPointerClick);
    }
    if (e.dragging) Execute(e.pointerDrag.Get(), e, &IEndDragHandler::OnEndDrag);
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
    p.eligibleForClick = false;
    // Entering nothing sends the exit event to whatever the pointer was over.
    HandleEnterExit(e, nullptr);
}

void TickEventSystem() {
    auto& s = S();
    // Lifted pointers stay until the next tick, so IsPointerOverGameObject can still answer for
    // them during the frame of the lift.
    std::erase_if(s.pointers, [](const auto& entry) { return entry.second.released; });
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        // Checked for each touch, since a handler run for an earlier one may have disabled the
        // system.
        if (!s.enabled) return;
        if (touch.phase == TouchPhase::Began) {
            // Assigning a fresh state discards anything left from an earlier touch with the same
            // finger id.
            PointerState& p = s.pointers[touch.fingerId] = {};
            p.data.pointerId = touch.fingerId;
            Press(p, touch.position);
            continue;
        }
        auto it = s.pointers.find(touch.fingerId);
        // Skips touches whose beginning was not dispatched, and those cut off by SetEnabled(false)
        // even if dispatch is on again.
        if (it == s.pointers.end() || it->second.released) continue;
        PointerState& p = it->second;
        // A final touch that also moved is moved first, so Release judges the click at the lifting
        // position.
        if (touch.position != p.data.position) Move(p, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(p);
            p.released = true;
        }
    }
}

void ResetEventSystem() {
    S() = {};
}

}  // namespace

detail::FrameSystem detail::EventSystemFrameSystem() {
    return {FramePhase::Input, "event-system", TickEventSystem, ResetEventSystem};
}

void detail::DispatchTap(Vector2 screenPosition) {
    if (!S().enabled) return;
    // The state is local and never enters the pointer map, so fingers currently down are
    // undisturbed.
    PointerState p;
    p.data.pointerId = kTapPointerId;
    Press(p, screenPosition);
    Release(p);
}

void EventSystem::AddRaycaster(IRaycaster* raycaster) {
    auto& list = S().raycasters;
    if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IRaycaster* raycaster) {
    std::erase(S().raycasters, raycaster);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& pointer) {
    struct Hit {
        int priority;
        RaycastResult result;
    };
    // Sorting a copy keeps the registration order intact, and a raycaster that registers or
    // removes others while running cannot upset the loop.
    std::vector<IRaycaster*> raycasters = S().raycasters;
    std::stable_sort(raycasters.begin(), raycasters.end(),
                     [](const IRaycaster* a, const IRaycaster* b) { return a->Priority() > b->Priority(); });
    std::vector<Hit> hits;
    std::vector<RaycastResult> found;
    for (IRaycaster* raycaster : raycasters) {
        found.clear();
        raycaster->Raycast(pointer, found);
        const int priority = raycaster->Priority();
        // Hits without an object are dropped, so the front result always names one when the list
        // is not empty.
        for (auto& r : found)
            if (r.gameObject) hits.push_back({priority, std::move(r)});
    }
    // Later keys count only on ties: at equal priority, sort order 1 with depth 0 comes before
    // sort order 0 with depth 9. Full ties keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        if (a.result.sortOrder != b.result.sortOrder) return a.result.sortOrder > b.result.sortOrder;
        if (a.result.depth != b.result.depth) return a.result.depth > b.result.depth;
        return a.result.distance < b.result.distance;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(std::move(h.result));
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it != S().pointers.end() && it->second.data.pointerCurrentRaycast.gameObject;
}

float EventSystem::dragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    // Negative values become 0, at which the first movement already starts a drag.
    S().dragThreshold = std::max(pixels, 0.0f);
}

void EventSystem::SetEnabled(bool enabled) {
    S().enabled = enabled;
    if (!enabled)
        for (auto& entry : S().pointers) entry.second.released = true;
}

bool EventSystem::enabled() {
    return S().enabled;
}

}  // namespace Engine
