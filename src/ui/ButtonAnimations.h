#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// The press animation of a button: a short scale pulse on press and click (one at a time). On the island,
// with no window open, pressing holds the island camera still until the release.
class ButtonAnimations : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void Animate();
    bool IsRunning() const { return _isRunning; }

    const Engine::Vector3 SCALE_DEFAULT{1, 1, 1};
    const Engine::Vector3 SCALE_FIRST{1.1f, 1.1f, 1};
    const Engine::Vector3 SCALE_SECOND{0.9f, 0.9f, 1};

protected:
    void OnEnable() override;
    // Removes every listener of the button's click, its own and any other.
    void OnDisable() override;

private:
    // The island is the active scene and no island window is open.
    static bool MayHoldCamera();

    bool _isRunning = false;
    Engine::Ref<Engine::UI::Image> _buttonImage;
    Engine::Ref<Engine::UI::Button> _button;
};
