#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// Something the renderer draws in the scene, ordered by sorting layer and then by order within the layer.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Enabled on an active object and held by the view of an enabled camera that sees its layer; its bounds
    // are a square one world unit across at scale 1, at the object's position.
    bool isVisible() const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

// A sprite, by name, tinted by its colour; a sprite of a texture loads that texture when it is drawn.
class SpriteRenderer final : public Renderer {
public:
    static constexpr std::string_view ClassName = "SpriteRenderer";
    // What an object template sets.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("sprite", self.sprite_);
        visit("color", self.color_);
    }

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) {
        sprite_ = std::move(sprite);
        texture_.reset();
    }
    void SetSprite(const Sprite& sprite) {
        sprite_ = sprite.name;
        texture_ = sprite.texture;
    }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new SpriteRenderer(*this));
    }

private:
    std::string sprite_;
    std::shared_ptr<Texture> texture_;
    Color color_ = Color::white();
};

// A skinned mesh, drawn with the material of its name.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr std::string_view ClassName = "SkinnedMeshRenderer";
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("material", self.material_);
    }

    const std::string& material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new SkinnedMeshRenderer(*this));
    }

private:
    std::string material_;
};

// A line through world points, drawn in order in its colour.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new LineRenderer(*this));
    }

private:
    std::vector<Vector3> positions_;
    Color color_{1, 1, 1, 0.8f};
};

// The fading trail an object leaves as it moves; `time` is how long a point of the trail lasts.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new TrailRenderer(*this));
    }
};

}  // namespace Engine
