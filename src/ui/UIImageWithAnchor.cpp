/*
 * Puts a sprite on the object's Image, then offsets the anchored position by the pivot recorded in
 * the sprite table.
 */
#include "ui/UIImageWithAnchor.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace {

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

void UIImageWithAnchor::SetSprite(const std::string& sprite) {
    auto* image = GetComponent<Engine::UI::Image>();
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
    const auto info = Engine::UI::SpriteTable::Info(sprite);
    if (!info || info->pixelsPerUnit <= 0) return;
    Engine::Transform& rect = transform();
    // With 50 pixels per unit, unit is 2, so a pivot x of 30 gives x -60, or 60 when scale x is
    // negative.
    const float unit = 100 / info->pixelsPerUnit;
    const Engine::Vector3 scale = rect.localScale();
    Engine::Vector2 position = rect.anchoredPosition();
    if (!ignoreX) position.x = -unit * Sign(scale.x) * info->pivot.x;
    if (!ignoreY) position.y = -unit * Sign(scale.y) * info->pivot.y;
    rect.SetAnchoredPosition(position);
}
