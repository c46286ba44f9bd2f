/*
 * Keeps clips by name in the shared audio world, where Find looks them up.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioWorld.h"

namespace Engine {

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, float length) {
    // The name is copied here because the next line moves it into the map key.
    auto clip = std::make_shared<const AudioClip>(name, length);
    detail::Audio().clips[std::move(name)] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    auto& clips = detail::Audio().clips;
    auto it = clips.find(name);
    return it != clips.end() ? it->second : nullptr;
}

}  // namespace Engine
