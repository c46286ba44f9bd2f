#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/tween/Ease.h"
#include "island/Building.h"

// A piece of a building's skin that is switched on or off with the skin shown: SetSkin with its transition,
// ForceSetSkin without; true means the piece belongs to the state now shown. The base switch shows the
// object exactly when the value differs from `revert`, then runs OnComplete.
class BuildingSkinComponent : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingSkinComponent";

    virtual void ForceSetSkin(bool value) { Switch(value); }
    virtual void SetSkin(bool value) { Switch(value); }
    virtual void OnComplete() {}

    bool revert = false;

    ENGINE_JSON_FIELDS(revert)

protected:
    void Switch(bool value);
    // The object's active state follows the last requested value.
    void ShowValue(bool value) { gameObject().SetActive(value); }
};

// A colour change of sprites around the skin: from fromColor (or toColor) to toColor after a delay.
class BuildingLocationComponent : public BuildingSkinComponent {
public:
    static constexpr std::string_view ClassName = "BuildingLocationComponent";

    void SetSkin(bool value) override;
    void ForceSetSkin(bool value) override;
    Engine::Color currentColor() const { return _currentColor; }
    // Stores the colour and gives it to every renderer that exists.
    void SetCurrentColor(Engine::Color color);
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return renderers; }

    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
    Engine::Color fromColor{0.4f, 0.4f, 0.4f, 1};
    Engine::Color toColor = Engine::Color::white();
    Engine::Color _currentColor;
    float duration = 1;
    float delayDuration = 1;
    Engine::Ease ease = Engine::Ease::Linear;

    ENGINE_JSON_FIELDS(revert, fromColor, toColor, duration, delayDuration, ease)
    ENGINE_PREFAB_REFS(renderers)
};

// Child objects switched on and off with the value; the component's own object is left alone.
class BuildingSkinChildItem : public BuildingSkinComponent {
public:
    static constexpr std::string_view ClassName = "BuildingSkinChildItem";

    void SetSkin(bool value) override;
    void OnComplete() override {}

    std::vector<Engine::Ref<Engine::GameObject>> childs;

    ENGINE_JSON_FIELDS(revert)
    ENGINE_PREFAB_REFS(childs)

protected:
    // The object's direct children, in order.
    void TakeDirectChildren();
};

// A fade of every sprite under the component, in or out, after which the object shows the value.
class BuildingSkinHideChildItem : public BuildingSkinChildItem {
public:
    static constexpr std::string_view ClassName = "BuildingSkinHideChildItem";
    enum class Visible : std::int32_t { notVisible = 0, visible = 1 };

    void SetSkin(bool value) override;
    void OnComplete() override { ShowValue(_value); }
    Engine::Color Color() const { return color; }
    // A colour other than the stored one is stored and given to every renderer.
    void SetColor(Engine::Color value);
    // The sprite renderers of the object and its active descendants, looked up on first use.
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers();

    Engine::Color color = Engine::Color::white();
    bool _value = false;
    bool dependentWithState = false;
    Visible alpha = Visible::notVisible;
    float duration = 1;
    float delayDuration = 1;
    Engine::Ease ease = Engine::Ease::Linear;

    ENGINE_JSON_FIELDS(revert, color, dependentWithState, alpha, duration, delayDuration, ease)

protected:
    void Start() override { TakeDirectChildren(); }

private:
    void Apply();

    std::optional<std::vector<Engine::Ref<Engine::SpriteRenderer>>> _renderers;
};

// A growth or shrink of the direct children: child i of n is scaled by scale x (1 + i / n) in x and y.
class BuildingSkinScaleChildItem : public BuildingSkinChildItem {
public:
    static constexpr std::string_view ClassName = "BuildingSkinScaleChildItem";

    void SetSkin(bool value) override;
    void OnComplete() override { ShowValue(_value); }
    float Scale() const { return scale; }
    // A value other than the stored one is stored and applied to the children.
    void SetScale(float value);

    float endScale = 0;
    float duration = 0;
    float delayDuration = 0;
    bool _value = false;
    float scale = 1;

    ENGINE_JSON_FIELDS(revert, endScale, duration, delayDuration, scale)

protected:
    void Start() override { TakeDirectChildren(); }
};

// A group: its members switch together, each with its own transition.
class BuildingSkinWithChildsComponent : public BuildingSkinComponent {
public:
    static constexpr std::string_view ClassName = "BuildingSkinWithChildsComponent";

    void SetSkin(bool value) override;
    void ForceSetSkin(bool value) override;
    void OnComplete() override { ShowValue(_value); }

    std::vector<Engine::Ref<BuildingSkinComponent>> buildingSkinChildItems;
    bool _value = false;

    ENGINE_JSON_FIELDS(revert)
    ENGINE_PREFAB_REFS(buildingSkinChildItems)
};

// A fade-out of the listed sprites, after which the object is hidden.
class BuildingSkinFadeComponent : public BuildingSkinComponent {
public:
    static constexpr std::string_view ClassName = "BuildingSkinFadeComponent";

    void SetSkin(bool value) override;
    void ForceSetSkin(bool value) override;
    void OnComplete() override { ShowValue(_value); }

    // Objects that each carry a sprite renderer.
    std::vector<Engine::Ref<Engine::GameObject>> renderers;
    float duration = 0.5f;
    Engine::Ease ease = Engine::Ease::Linear;
    bool _value = false;

    ENGINE_JSON_FIELDS(revert, duration, ease)
    ENGINE_PREFAB_REFS(renderers)
};

// A material swap on a skinned mesh when the piece is switched on.
class BuildingSkinMeshMaterialComponent : public BuildingSkinComponent {
public:
    static constexpr std::string_view ClassName = "BuildingSkinMeshMaterialComponent";

    void SetSkin(bool value) override;
    void ForceSetSkin(bool value) override;

    std::string material;
    Engine::Ref<Engine::SkinnedMeshRenderer> targetSkinnedMeshRenderer;

    ENGINE_JSON_FIELDS(revert, material)
    ENGINE_PREFAB_REFS(targetSkinnedMeshRenderer)

private:
    void SetMaterial(bool value);
};

// Shows one of three objects by the building's life-cycle state; missing objects are skipped.
class BuildingSkinGameObject : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingSkinGameObject";

    void UpdateByState(Building::State state);
    static void SetActiveSafely(Engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }

    Engine::Ref<Engine::GameObject> goBuildingState;
    Engine::Ref<Engine::GameObject> goWaitingForButtonState;
    Engine::Ref<Engine::GameObject> goBuildState;

    ENGINE_PREFAB_REFS(goBuildingState, goWaitingForButtonState, goBuildState)
};

// Hides the listed objects while its own object is shown, and shows them again when it is hidden.
class BuildingSkinDependencyObjects : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingSkinDependencyObjects";

    void DependencysSetActive(bool isActive);

    std::vector<Engine::Ref<Engine::GameObject>> _GOList;

    ENGINE_PREFAB_REFS(_GOList)

protected:
    void OnEnable() override { DependencysSetActive(false); }
    void OnDisable() override { DependencysSetActive(true); }
};
