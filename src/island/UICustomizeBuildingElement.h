#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "island/BuildingSkins.h"
#include "ui/IPoolableObject.h"

class UICustomizeBuildingElement;

// An element's offer: the price with its coin while the skin is not bought, the owned mark once it is.
class UICustomizeBuildingHint : public Engine::Component {
public:
    // In free customisation nothing changes; otherwise the price or the owned mark, and the hint shown.
    void ShowHint(const std::string& buildingName, const UICustomizeBuildingElement& element,
                  bool freeCustomization);
    // Both marks hidden, then the owned mark shown for a bought skin, in both modes.
    void ShowAlreadytPurchased(const UICustomizeBuildingElement& element, bool freeCustomization);
    void HideHint() { gameObject().SetActive(false); }

    Engine::Ref<Engine::UI::Text> priceTextElement;
    Engine::Ref<Engine::GameObject> NotPurchased;
    Engine::Ref<Engine::GameObject> AlreadytPurchased;
    const BuildingSkinOption* skinOption = nullptr;
    std::string priceText;
};

// One skin in the customisation window: its picture, the light shown while it is selected, the button that
// selects it and its hint. The engine copies only some components of a pooled element, so an element builds
// its parts when the pool makes it.
class UICustomizeBuildingElement : public Engine::Component, public IPoolableObject {
public:
    static constexpr const char* kOpenTween = "IconOpen";

    // The skin and its picture, "Customization/<UISprite>.png" of bundle "commonresources"; a missing
    // picture is logged and leaves the element without one.
    void SetSkin(SkinObject& skin);
    SkinObject* SkinOption() const { return _skinOption; }
    // The selection light on, the picture up to 1.2 over 0.2 s; back to 1 when deselected.
    void SelectAnimation();
    void DeselectAnimation();

    void Reset() override {}
    // Builds the picture (with its "IconOpen" tween), the selection light, the button and the hint.
    void InitPool() override;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<UICustomizeBuildingElement>();
    }

    Engine::Ref<Engine::UI::Image> mainSprite;
    Engine::Ref<Engine::GameObject> SelectionLights;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<UICustomizeBuildingHint> hint;

private:
    SkinObject* _skinOption = nullptr;
};
