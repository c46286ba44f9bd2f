#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Transform;

namespace UI {
class CanvasGroup;
class Graphic;
}  // namespace UI

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // loops run forward and backward in turn
    Incremental,  // every loop goes on from where the last one ended (sequences restart instead)
};

enum class PathType { Linear, CatmullRom };

// Handle of a tween or sequence. Tweens live in the tween engine, which advances them once per frame; handles
// share the tween. Once the tween is killed (by a call, by completing, or because its target was destroyed)
// the handle reads inactive and its calls do nothing. A default handle holds no tween.
//
// Options take effect when the tween starts (after its delay), so set them right after creating it. A tween
// starts advancing in the first frame that begins after it was made. Callbacks that throw are logged.
class Tween {
public:
    Tween() = default;
    // For the tween engine.
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Not killed; false for a default handle.
    bool IsActive() const;
    // Active, not paused and not yet complete (the delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // The string id given with SetId.
    const std::string& Id() const;
    explicit operator bool() const { return static_cast<bool>(core_); }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    Tween& SetDelay(float seconds);
    // Loop count, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one, jumping to the given value now (an offset from the
    // current value when relative). Value tweens only.
    Tween& From(bool relative = false);
    // Advances in real time (unscaled delta), so it runs while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Rounds the values written to whole units.
    Tween& SetSnapping(bool snap = true);
    // When false the tween stays in the engine after completing, so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    // Binds the tween to an object: it dies with it and Tweens::Kill(target) kills it.
    Tween& SetTarget(const Object* target);

    Tween& OnStart(std::function<void()> callback);         // once, when it first plays after its delay
    Tween& OnUpdate(std::function<void()> callback);        // every advance
    Tween& OnStepComplete(std::function<void()> callback);  // end of every loop
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    // From the beginning, delay included, and playing.
    void Restart();
    // Jumps to the end (no effect on endless loops).
    void Complete(bool withCallbacks = true);
    // With complete, jumps to the end and fires OnComplete first; otherwise the values stay where they are.
    void Kill(bool complete = false);

protected:
    friend class Sequence;
    // The tween, when it may be controlled on its own (not inside a sequence).
    detail::TweenCore* Controllable(const char* action) const;

    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks placed on one time line, played as one tween. Within a frame its children and
// callbacks run in time order. The children are driven by the sequence alone; their own controls are ignored.
// Callbacks fire when the time line is played forward (not on the way back of a yoyo loop).
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the time line.
    Sequence& Append(const Tween& tween);
    // At the start time of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore* Seq() const;
    bool Adopt(const Tween& tween, const char* action);
};

// The tween engine's factory and global controls.
class Tweens {
public:
    // A tween of any float, Vector2, Vector3 or Color value through a getter and a setter.
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    static Sequence CreateSequence();
    // Counts from one number to another, passing every value to onValue (ints are rounded).
    static Tween Count(int from, int to, float duration, std::function<void(int)> onValue);
    static Tween Count(float from, float to, float duration, std::function<void(float)> onValue);

    // Transform shortcuts; the tween's target is the transform's object.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);
    // The rect transform's anchored position.
    static Tween AnchorPos(Transform& transform, Vector2 to, float duration);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween ScaleX(Transform& transform, float to, float duration);
    static Tween ScaleY(Transform& transform, float to, float duration);
    // Euler angles in degrees, interpolated per axis.
    static Tween Rotate(Transform& transform, Vector3 to, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 to, float duration);
    // Arcs of the world position up by `power` and down again, `count` times on the way to `to`.
    static Tween Jump(Transform& transform, Vector3 to, float power, int count, float duration);
    // Swings the value out by `punch` and back, `vibrato` swings in all, each smaller than the last; the
    // swings back past the start are scaled by `elasticity` (0..1). Ends exactly at the start value.
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Moves through the points (from the position at the start) at constant speed; `resolution` is the number
    // of samples per segment used to measure a curved path.
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);
    // The rect transform's anchored position through the points, as Path.
    static Tween AnchorPath(Transform& transform, std::vector<Vector2> points, float duration,
                            PathType type = PathType::CatmullRom, int resolution = 10);

    // Alpha of a canvas group, or of the colour of an image or a text; the tween's target is the component.
    static Tween Fade(UI::CanvasGroup& group, float to, float duration);
    static Tween Fade(UI::Graphic& graphic, float to, float duration);

    // The ease of tweens made from now on (sequences are linear). OutQuad unless changed.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // Each returns the number of tweens it acted on (tweens inside sequences are not reached).
    static int Kill(const Object& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Restart(std::string_view id);
    static int Play(std::string_view id);
};

}  // namespace Engine
