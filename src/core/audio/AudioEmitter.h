#pragma once

#include <string>
#include <string_view>

#include "core/audio/AudioManager.h"
#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// Plays an interface sound: the clip of clipType, or for Custom the named clip of the named sound table.
class AudioEmitter : public Engine::Component {
public:
    AudioClipType clipType = AudioClipType::Custom;
    std::string customClipContainerName;
    std::string customClipName;

    // Nothing while no AudioManager exists.
    void PlayUISound();
};

// An AudioEmitter that plays when its object is tapped.
class AudioTrigger : public AudioEmitter, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

// Plays sounds named by animation events.
class AnimationAudioEmitter : public Engine::Component {
public:
    // The text is split at blanks, commas, backslashes and slashes (empty pieces kept): the first piece names
    // the sound table, the second the clip. Fewer than two pieces play nothing.
    void AnimationSound(std::string_view containerAndClip);
};
