#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace Engine::UI {

// What is known of a sprite: its pixel size, its pivot in pixels from its bottom-left corner and its pixels
// per world unit.
struct SpriteInfo {
    Vector2 size;
    Vector2 pivot;
    float pixelsPerUnit = 100;
};

// Sprites by name, filled by whatever loads the sprites; read by Image::SetNativeSize.
class SpriteTable {
public:
    // A sprite pivoted at its centre, at 100 pixels per unit.
    static void Register(std::string sprite, Vector2 size);
    static void Register(std::string sprite, SpriteInfo info);
    static std::optional<Vector2> Size(const std::string& sprite);
    static std::optional<SpriteInfo> Info(const std::string& sprite);
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn on a canvas, named by its sprite; an empty name draws a plain rectangle of the colour.
class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    // The drawn part, 0 to 1, along the fill method.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // The image's own material, copied with the image; a "_Progress" float on it (0 to 1) makes the sprite
    // a gauge filled from the bottom.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    // Sizes the rect to the sprite's pixel size from the sprite table. Without a sprite nothing changes; a
    // sprite the table does not know is logged and nothing changes.
    void SetNativeSize();

    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Image(*this)); }

private:
    std::string sprite_;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    bool preserveAspect_ = false;
    Material material_;
};

}  // namespace Engine::UI
