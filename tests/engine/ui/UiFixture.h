/*
 * Gives UI tests a running engine with one canvas, plus helpers that build rects and tap the
 * screen. SetUp fixes the resolution before it makes the canvas, MakeRect hangs objects under a
 * parent, and Tap injects input at a pixel position and steps the engine so that it is handled.
 * PointerProbe components write what reaches them into a string vector, which can be the fixture's
 * `events`, so a test can compare the order of events across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace UiTesting {

using namespace Engine;
using namespace Engine::UI;

// Records the pointer events it receives as "<name>.<event>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Keeps a pointer to the caller's vector, not a copy, so several probes can share one log in
    // order of delivery. The vector must outlive the probe.
    PointerProbe(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Add("drag");
        // Nothing here resets the sum, so a second drag goes on from the first one's total: deltas
        // of (3, 0) and (2, 1) leave (5, 1).
        dragDelta += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }

    Vector2 dragDelta;

private:
    void Add(const char* event) { log_->push_back(name_ + "." + event); }
    std::vector<std::string>* log_;
    std::string name_;
};

// A clean engine with a 1080x1920 screen and one root canvas (reference 1080x1920, so one unit is one pixel)
// whose centre is the screen's centre (540, 960).
class UiTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        canvas = MakeCanvas("Canvas");
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().MakeRect();
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return c;
    }

    // A rect under `parent`, centred on the parent's centre plus `position`, with an image when asked.
    static GameObject* MakeRect(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                                bool image = true) {
        GameObject* go = GameObject::Create(name, &parent);
        go->transform().SetAnchoredPosition(position);
        go->transform().SetSizeDelta(size);
        if (image) go->AddComponent<Image>();
        return go;
    }

    static void Tap(Vector2 at) {
        // Press and release go in at the same point before a frame runs, so the tap holds no
        // movement. The steps after them let the engine handle both, which is why a test can check
        // a widget right after Tap.
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        TestSupport::Step(1.0f / 60.0f, 2);
    }

    static constexpr Vector2 kCentre{540, 960};
    Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

}  // namespace UiTesting
