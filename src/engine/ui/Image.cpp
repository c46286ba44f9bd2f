#include "engine/ui/Image.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"
#include "engine/ui/Systems.h"

namespace Engine::UI {

namespace {

std::map<std::string, Vector2, std::less<>>& Sizes() {
    static detail::NoDestructor<std::map<std::string, Vector2, std::less<>>> sizes;
    return *sizes;
}

}  // namespace

void SpriteTable::Register(std::string sprite, Vector2 size) {
    Sizes()[std::move(sprite)] = size;
}

std::optional<Vector2> SpriteTable::Size(const std::string& sprite) {
    auto it = Sizes().find(sprite);
    if (it == Sizes().end()) return std::nullopt;
    return it->second;
}

void Image::SetNativeSize() {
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
    UI::Sizes().clear();
}
