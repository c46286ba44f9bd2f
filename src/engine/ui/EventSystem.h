#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class GameObject;
class Camera;

// What a raycaster found under a pointer. Higher sortOrder is nearer the viewer; among equals, higher depth
// (drawn later, on top), then lower distance wins.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortOrder = 0;
    float distance = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    int depth = 0;
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;              // screen pixels
    Vector2 delta;                 // since the previous event of this pointer
    Vector2 pressPosition;         // where the press began
    Ref<GameObject> pointerEnter;  // object under the pointer
    Ref<GameObject> pointerPress;  // object that received the down
    Ref<GameObject> pointerDrag;   // object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

// Handler interfaces: a component implementing one receives that event for its object. Down, click and drag
// events bubble up to the nearest ancestor that has a handler.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A source of pointer hits: the UI raycaster (canvases) and the physics raycasters (2D colliders, the
// island's 3D trigger boxes). Raycasters register with the event system while they live.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends hits under the screen position.
    virtual void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& hits) = 0;
    // Raycasters with higher priority are asked first and their hits sort ahead (UI over world).
    virtual int Priority() const = 0;
};

// Turns the frame's pointer input into pointer events on the nearest hit object (Input phase, after the input
// state is updated). Only the nearest hit receives the event; a drag begins once the pointer moves more than
// dragThreshold pixels from the press.
class EventSystem {
public:
    static void AddRaycaster(IRaycaster* raycaster);
    static void RemoveRaycaster(IRaycaster* raycaster);
    // Everything under the screen position, nearest first.
    static std::vector<RaycastResult> RaycastAll(const PointerEventData& pointer);
    static bool IsPointerOverGameObject(int pointerId = 0);
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
    // Disables dispatch (the UI's event system switched off).
    static void SetEnabled(bool enabled);
    static bool enabled();
};

}  // namespace Engine
