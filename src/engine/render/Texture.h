#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Engine {

// A texture that sprites are cut from. Its memory can be given back; it is loaded again when a sprite cut
// from it is next drawn.
class Texture {
public:
    explicit Texture(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // How many times it was loaded again after an unload.
    int reloads() const { return reloads_; }

    void Unload() { loaded_ = false; }
    // What drawing a sprite of it does.
    void Load() {
        if (loaded_) return;
        loaded_ = true;
        ++reloads_;
    }

private:
    std::string name_;
    bool loaded_ = true;
    int reloads_ = 0;
};

// A named sprite with the texture it is cut from (none for a sprite of no known texture).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
