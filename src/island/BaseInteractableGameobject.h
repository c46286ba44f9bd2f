#pragma once

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

// Turns the pointer events of an object's collider into a click (a short tap without a drag), a press
// reported every frame while held (up to maxPressDuration) and the end of a press.
class BaseInteractableGameobject : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IPointerClickHandler,
                                   public Engine::IPointerEnterHandler,
                                   public Engine::IPointerExitHandler,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IDragHandler,
                                   public Engine::IEndDragHandler {
public:
    virtual void OnPointerPress(Engine::PointerEventData& e);
    void OnPointerClick(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override {}
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData&) override {}
    void OnPointerExit(Engine::PointerEventData& e) override;
    virtual void EnableInteract() = 0;
    virtual void DisableInteract() = 0;
    virtual void OnClick(Engine::PointerEventData&) {}
    virtual void OnPress(Engine::PointerEventData&, float /*pressDuration*/) {}
    virtual void OnBreakPress(Engine::PointerEventData&) {}

    // Keeps the event and the time, and starts the press routine.
    void StartPress(Engine::PointerEventData& e);
    // Stops the press routine and reports the end of the press, once a press has ever started.
    void BreakPress();
    // More than one touch is on the screen.
    static bool IsMultiTouch();

    float maxClickDuration = 0.5f;
    float maxPressDuration = 2;
    bool handlePressEvent = true;

    ENGINE_JSON_FIELDS(maxClickDuration, maxPressDuration, handlePressEvent)

protected:
    float _lastPointerDownTime = 0;
    float _pressStartTime = 0;
    Engine::PointerEventData _pressPointerData;

private:
    Engine::Routine PressRoutine();

    Engine::RoutineHandle _pressCoroutine;
    bool _pressStarted = false;
};

// An interaction as a record: the object touched and the pointer, with how long it was clicked or pressed.
struct InteractArgs {
    explicit InteractArgs(Engine::GameObject* source) : Source(source) {}
    Engine::Ref<Engine::GameObject> Source;
    Engine::PointerEventData PointerData;
};
struct InteractClickArgs : InteractArgs {
    using InteractArgs::InteractArgs;
    float ClickDuration = 0;
};
struct InteractPressArgs : InteractArgs {
    using InteractArgs::InteractArgs;
    float PressDuration = 0;
};

// An interactable that receives its touches through its box collider, made a trigger.
class InteractableObject3D : public BaseInteractableGameobject {
public:
    // Switch the collider on and off.
    void EnableInteract() override;
    void DisableInteract() override;

protected:
    void Awake() override;

    Engine::Ref<Engine::BoxCollider> _cachedCollider;
};
