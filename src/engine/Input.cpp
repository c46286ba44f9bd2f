/*
 * Collects injected key, pointer and wheel events in a queue and turns them once per frame into
 * the state that the queries read. The Inject functions only append to the queue, so nothing they
 * add is visible before the next TickInput. That tick first clears what belonged to the previous
 * frame, then replays the queue in order and holds back pointer events that must wait. Queries,
 * injection and reset share the one InputState behind S().
 */
#include "engine/Input.h"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/ui/Systems.h"

namespace Engine {

namespace {

// Sizes the key arrays, which are indexed by the enum's value, so N has to stay the last
// enumerator: a key added after it would index past their end.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::N) + 1;

// One queued event. Which fields count depends on the kind: key for the key events, position and
// pointerId for the pointer events, and position.y alone, as the wheel's turn, for Scroll.
struct Injected {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll } kind;
    KeyCode key = KeyCode::Escape;
    Vector2 position;
    int pointerId = 0;
};

// held lasts from key down to key up, while down, up and scroll describe a single frame and are
// cleared by each tick. touches keeps the order in which the pointers went down, and its front
// drives the mouse queries.
struct InputState {
    std::vector<Injected> pending;
    std::array<bool, kKeyCount> held{}, down{}, up{};
    std::vector<Touch> touches;
    Vector2 mousePosition;
    float scroll = 0;
    bool touchSupported = false;
};

InputState& S() {
    static detail::NoDestructor<InputState> s;
    return *s;
}

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

Touch* FindTouch(int pointerId) {
    for (auto& t : S().touches)
        if (t.fingerId == pointerId) return &t;
    return nullptr;
}

bool IsPointer(const Injected& e) {
    return e.kind != Injected::Kind::KeyDown && e.kind != Injected::Kind::KeyUp &&
           e.kind != Injected::Kind::Scroll;
}

// Applies one pointer event to the touches. A pointer changes phase (began or ended) at most once a frame:
// returns false when the event must wait for the next frame.
bool ApplyPointer(const Injected& e, std::set<int>& changedThisFrame) {
    // Once one event of a pointer has to wait, its later ones wait too, which keeps their order.
    // Down, move and up injected together give Began at the down position in this frame; the next
    // frame applies the move and the up and shows Ended.
    if (changedThisFrame.contains(e.pointerId)) return false;
    Touch* touch = FindTouch(e.pointerId);
    switch (e.kind) {
        case Injected::Kind::PointerDown:
            if (touch) {
                Debug::LogWarning("Input: pointer " + std::to_string(e.pointerId) + " is already down");
                return true;
            }
            S().touches.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            changedThisFrame.insert(e.pointerId);
            return true;
        case Injected::Kind::PointerMove:
            if (!touch) return true;
            if (touch->position != e.position) {
                // Adds up, since several moves may arrive in one frame: from x 10 to 15 and then
                // 18 gives a delta of 8.
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                touch->phase = TouchPhase::Moved;
            }
            return true;
        case Injected::Kind::PointerUp:
            if (!touch) return true;
            // The lift may come at a new place, so its last stretch is added to the delta. The
            // touch stays listed as Ended for this frame and is erased by the next tick.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = TouchPhase::Ended;
            changedThisFrame.insert(e.pointerId);
            return true;
        default:
            return true;
    }
}

void TickInput() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    // Must run before the queue is replayed: a finger that lifted and pressed again had its second
    // down held back, and that down would be dropped as a duplicate if the ended touch were still
    // listed.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    s.scroll = 0;

    std::vector<Injected> later;
    std::set<int> changedThisFrame;
    // The queue is emptied before the loop, and events that must wait gather in later, which
    // becomes the queue for the next frame.
    for (const auto& e : std::exchange(s.pending, {})) {
        if (IsPointer(e)) {
            if (!ApplyPointer(e, changedThisFrame)) later.push_back(e);
            continue;
        }
        if (e.kind == Injected::Kind::Scroll) {
            s.scroll += e.position.y;
            continue;
        }
        const std::size_t k = Index(e.key);
        // Tests held so that a repeated down or a stray up leaves no edge. A down and an up in one
        // frame set both down and up and leave held false, so GetKey misses such a tap while
        // GetKeyDown sees it.
        if (e.kind == Injected::Kind::KeyDown && !s.held[k]) {
            s.held[k] = true;
            s.down[k] = true;
        } else if (e.kind == Injected::Kind::KeyUp && s.held[k]) {
            s.held[k] = false;
            s.up[k] = true;
        }
    }
    s.pending = std::move(later);
    // With no touch left the last position stands, so the mouse position stays readable after the
    // release.
    if (!s.touches.empty()) s.mousePosition = s.touches.front().position;
}

// Replacing the whole state also drops events still queued and sets touchSupported back to false.
void ResetInput() {
    S() = {};
    detail::ResetScreen();
}

void Inject(Injected e) {
    S().pending.push_back(e);
}

bool FirstTouchIn(TouchPhase phase) {
    return !S().touches.empty() && S().touches.front().phase == phase;
}

}  // namespace

detail::FrameSystem detail::InputFrameSystem() {
    return {FramePhase::Input, "input", TickInput, ResetInput};
}

bool Input::GetKeyDown(KeyCode key) {
    return S().down[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return S().held[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[Index(key)];
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// Returns a copy. A bad index is logged and gives a default Touch, whose phase is Began, so check
// touchCount first.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(touchCount()) + " touches)");
        return {};
    }
    return S().touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next tick changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && FirstTouchIn(TouchPhase::Began);
}
// False in the frame of the release, although the touch is still listed then; GetMouseButtonUp
// reports that frame.
bool Input::GetMouseButton(int button) {
    return button == 0 && !S().touches.empty() && !FirstTouchIn(TouchPhase::Ended) &&
           !FirstTouchIn(TouchPhase::Canceled);
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && (FirstTouchIn(TouchPhase::Ended) || FirstTouchIn(TouchPhase::Canceled));
}
Vector2 Input::mousePosition() {
    return S().mousePosition;
}

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse ScrollWheel") return S().scroll;
    Debug::LogError("Input.GetAxis: there is no axis named " + std::string(axisName));
    return 0;
}

bool Input::touchSupported() {
    return S().touchSupported;
}
void Input::SetTouchSupported(bool value) {
    S().touchSupported = value;
}

void Input::InjectKeyDown(KeyCode key) {
    Inject({Injected::Kind::KeyDown, key, {}, 0});
}
void Input::InjectKeyUp(KeyCode key) {
    Inject({Injected::Kind::KeyUp, key, {}, 0});
}
void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
// The key is only a filler here and in the other pointer and wheel events, where it is not read.
void Input::InjectPointerDown(Vector2 screenPosition, int pointerId) {
    Inject({Injected::Kind::PointerDown, KeyCode::Escape, screenPosition, pointerId});
}
void Input::InjectPointerMove(Vector2 screenPosition, int pointerId) {
    Inject({Injected::Kind::PointerMove, KeyCode::Escape, screenPosition, pointerId});
}
void Input::InjectPointerUp(Vector2 screenPosition, int pointerId) {
    Inject({Injected::Kind::PointerUp, KeyCode::Escape, screenPosition, pointerId});
}

void Input::InjectScroll(float delta) {
    Inject({Injected::Kind::Scroll, KeyCode::Escape, {0, delta}, 0});
}

}  // namespace Engine
