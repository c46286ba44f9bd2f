#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class TweenKind {
    Move,         // world position to endValue
    LocalMove,    // local position to endValue
    AnchorPos,    // rect anchored position to (endValue.x, endValue.y)
    Scale,        // local scale to endValue
    Rotate,       // world Euler angles to endValue
    LocalRotate,  // local Euler angles to endValue
    Fade,         // alpha of the object's canvas group (else its image or text) to endFloat
};

// An authored tween on its object: the definition is set by the template that builds the object, and the
// tween is built from it when the component starts (or on the first call that needs it). The tween stays
// after it completes, so that it can be restarted by its id, and dies with the component.
class TweenAnimation : public Component {
public:
    TweenAnimation() = default;

    std::string id;
    TweenKind kind = TweenKind::Move;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Vector3 endValue;
    float endFloat = 0;
    bool relative = false;
    bool from = false;
    bool ignoreTimeScale = false;
    bool autoplay = true;

    // The built tween (built now if it was not yet); an empty handle when the definition cannot be built.
    Tween GetTween();
    void Restart();
    void Play();
    void Pause();
    void Complete(bool withCallbacks = true);
    bool IsPlaying() const { return tween_.IsPlaying(); }

    // Raised each time the tween completes.
    Event<>& OnComplete() { return onComplete_; }

    std::unique_ptr<Component> Clone() const override;

protected:
    TweenAnimation(const TweenAnimation& other);
    void Start() override;
    void OnDestroy() override;

private:
    Tween Build();
    Tween BuildFade();

    Tween tween_;
    bool built_ = false;
    Event<> onComplete_;
};

}  // namespace Engine
