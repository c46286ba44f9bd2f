#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A sound clip as the game sees it: a name and a length. There is no sound data.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds

    // Registers a clip by name, replacing an earlier one. Registrations are dropped by Application::Reset.
    static std::shared_ptr<const AudioClip> Register(std::string name, float length);
    // nullptr when no clip is registered under that name.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);

private:
    std::string name_;
    float length_;
};

}  // namespace Engine
