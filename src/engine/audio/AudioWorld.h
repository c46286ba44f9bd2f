#pragma once

// State of the audio facility shared by its sources. Not for game code.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TickList.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Engine::detail {

struct AudioWorld {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers;
    // The enabled sources that sounded at their last tick or have begun to since.
    TickList<AudioSource> sources;
    std::vector<AudioPlayRecord> played;
    bool paused = false;
    float volume = 1;

    static void Tick();
};

// The audio state; registers the audio system with the frame loop on first use.
AudioWorld& Audio();

}  // namespace Engine::detail
