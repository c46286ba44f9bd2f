#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Norvanes::InterfaceAnimations {

enum class SlotAnimationTypes {
    NONE = 0,
    Glow = 1,
    ObliqueShine = 2,
    Scale = 3,
    ParticleRotation = 4,
    JumpAndBendOver = 5
};

// A HUD icon that plays one short attention animation and tells how long to wait before the next icon:
// DURATION after a shown icon, MIN_DURATION for a hidden one or when nothing can play.
class SlotIcon : public Engine::Component {
public:
    static constexpr float DURATION = 2.0f;
    static constexpr float MIN_DURATION = 0.1f;

    // Ends a running sequence where it stands, plays the animation and returns the wait.
    float PlayAnimation();
    // The wait the icon would report now.
    float GetDuration() const;
    // Shown: its canvas group's alpha is exactly 1, or without one its image's object is active itself.
    bool IsActive() const;
    // Stops the running sequence where it stands and forgets it.
    void ResetSequence();

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _whiteImage;
    SlotAnimationTypes _animationType = SlotAnimationTypes::NONE;
    bool _isNeedAnimation = true;
    Engine::Sequence _sequence;

private:
    float Glow();
    float ObliqueShine();
    float Scale();
    float ParticleRotation();
    float JumpAndBendOver();
    Engine::Sequence& NewSequence();
};

// A slot icon played every period seconds while it is active in the scene, by a routine on the island's root
// started once; it ends with the island or with the owner.
class SlotIconCycle {
public:
    static constexpr float kPeriod = 3.0f;

    // Nothing while a cycle runs or off the island.
    void Start(Engine::Ref<SlotIcon> icon, const Engine::Object* owner, std::string name);
    bool IsRunning() const { return _host && _routine && _routine.IsRunning(); }

private:
    Engine::Ref<Engine::Component> _host;
    Engine::RoutineHandle _routine;
};

}  // namespace Norvanes::InterfaceAnimations
