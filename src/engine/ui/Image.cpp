/*
 * Holds a process-wide table from sprite names to sizes and pivots, and lets an image size its
 * rect from it; a lookup hands back a copy, or nullopt for an unknown name.
 */
#include "engine/ui/Image.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"
#include "engine/ui/Systems.h"

namespace Engine::UI {

namespace {

std::map<std::string, SpriteInfo, std::less<>>& Sprites() {
    static detail::NoDestructor<std::map<std::string, SpriteInfo, std::less<>>> sprites;
    return *sprites;
}

}  // namespace

void SpriteTable::Register(std::string sprite, Vector2 size) {
    // The pivot is half the size: a 64 by 32 sprite gets (32, 16).
    Register(std::move(sprite), SpriteInfo{size, {size.x / 2, size.y / 2}});
}

void SpriteTable::Register(std::string sprite, SpriteInfo info) {
    // Registering a name again replaces its earlier entry.
    Sprites()[std::move(sprite)] = info;
}

std::optional<Vector2> SpriteTable::Size(const std::string& sprite) {
    const auto info = Info(sprite);
    if (!info) return std::nullopt;
    return info->size;
}

std::optional<SpriteInfo> SpriteTable::Info(const std::string& sprite) {
    auto it = Sprites().find(sprite);
    if (it == Sprites().end()) return std::nullopt;
    return it->second;
}

void Image::SetNativeSize() {
    // No name means a plain rectangle, which is no mistake, so it returns without the warning.
    if (sprite_.empty()) return;
    const auto size = SpriteTable::Size(sprite_);
    if (!size) {
        Debug::LogWarning("Image.SetNativeSize: no size known for sprite '" + sprite_ + "'", this);
        return;
    }
    transform().SetSizeDelta(*size);
}

}  // namespace Engine::UI

void Engine::detail::ResetSpriteTable() {
    UI::Sprites().clear();
}
