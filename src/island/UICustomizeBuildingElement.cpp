/*
 * Builds one skin's tile in code and changes its look as the player picks skins. InitPool has to
 * run first, since it makes the child objects and fills the references that the other methods
 * read. SetSkin then ties the tile to a skin and loads its picture. The hint reads that skin back
 * from the element and shows a price or an owned mark by the Purchased flag. Selecting turns the
 * tile's light on, but turning it off again is left to the window.
 */
#include "island/UICustomizeBuildingElement.h"

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/PopupTemplates.h"

namespace {

using Engine::GameObject;

constexpr float kSelectedScale = 1.2f;
constexpr float kScaleSeconds = 0.2f;
constexpr int kPriceFont = 44;

GameObject* Part(GameObject& parent, const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    GameObject* part = GameObject::Create(name, &parent.transform());
    PopupTemplates::Place(part->transform(), anchorMin, anchorMax);
    return part;
}

// Raycasts are off so that a press on the image reaches the button on the tile's root.
Engine::UI::Image* Picture(GameObject& object, const std::string& sprite) {
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void UICustomizeBuildingHint::ShowHint(const std::string&, const UICustomizeBuildingElement& element,
                                       bool freeCustomization) {
    if (freeCustomization) return;
    const SkinObject* skin = element.SkinOption();
    skinOption = skin ? skin->data.GetSkinOption() : nullptr;
    const bool purchased = skinOption && skinOption->Purchased;
    if (!purchased && skinOption) {
        priceText = std::to_string(skinOption->Price);
        if (priceTextElement) priceTextElement->SetText(priceText);
    }
    if (NotPurchased) NotPurchased->SetActive(!purchased);
    if (AlreadytPurchased) AlreadytPurchased->SetActive(purchased);
    gameObject().SetActive(true);
}

void UICustomizeBuildingHint::ShowAlreadytPurchased(const UICustomizeBuildingElement& element,
                                                    bool freeCustomization) {
    const SkinObject* skin = element.SkinOption();
    const BuildingSkinOption* option = skin ? skin->data.GetSkinOption() : nullptr;
    const bool purchased = option && option->Purchased;
    // For a skin not yet bought this hides both marks in either mode, which also takes away a
    // price that ShowHint put up. For a bought skin in free mode the next block shows the owned
    // mark again.
    if (freeCustomization || !purchased) {
        if (NotPurchased) NotPurchased->SetActive(false);
        if (AlreadytPurchased) AlreadytPurchased->SetActive(false);
    }
    if (purchased) {
        if (NotPurchased) NotPurchased->SetActive(false);
        if (AlreadytPurchased) AlreadytPurchased->SetActive(true);
    }
}

void UICustomizeBuildingElement::InitPool() {
    GameObject& root = gameObject();
    PopupTemplates::AddPanel(root, "CustomizeElement");
    button = root.AddComponent<Engine::UI::Button>();

    SelectionLights = Part(root, "SelectionLights", {-0.06f, -0.05f}, {1.06f, 1.05f});
    Picture(*SelectionLights, "CustomizeSelection");
    SelectionLights->SetActive(false);

    GameObject* picture = Part(root, "MainSprite", {0.08f, 0.26f}, {0.92f, 0.94f});
    mainSprite = Picture(*picture, "");
    mainSprite->SetPreserveAspect(true);
    // The tween waits for the window's opening routine, which finds it by its id and restarts it.
    // With from set, the 0.5 is the scale it starts at, so the picture pops up from half size.
    auto* open = picture->AddComponent<Engine::TweenAnimation>();
    open->id = kOpenTween;
    open->kind = Engine::TweenKind::Scale;
    open->endValue = {0.5f, 0.5f, 1};
    open->from = true;
    open->duration = 0.15f;
    open->ease = Engine::Ease::OutBack;
    open->autoplay = false;

    GameObject* hintObject = Part(root, "Hint", {0, 0}, {1, 0.24f});
    hint = hintObject->AddComponent<UICustomizeBuildingHint>();
    hint->NotPurchased = Part(*hintObject, "NotPurchased", {0, 0}, {1, 1});
    Picture(*Part(*hint->NotPurchased, "Coin", {0.05f, 0.1f}, {0.35f, 0.9f}), "CoinIcon");
    GameObject* price = Part(*hint->NotPurchased, "Price", {0.35f, 0}, {1, 1});
    hint->priceTextElement = price->AddComponent<Engine::UI::Text>();
    PopupTemplates::Style(*hint->priceTextElement, kPriceFont);
    hint->AlreadytPurchased = Part(*hintObject, "AlreadytPurchased", {0, 0}, {1, 1});
    auto* owned = hint->AlreadytPurchased->AddComponent<Engine::UI::Text>();
    PopupTemplates::Style(*owned, kPriceFont);
    owned->SetText(Language::Get("CustomizeBuildingWindow.Purchased", Constants::LOCALIZATION_SHEET_UI));
    // Neither mark shows until ShowAlreadytPurchased or ShowHint has looked at the skin.
    hint->NotPurchased->SetActive(false);
    hint->AlreadytPurchased->SetActive(false);
}

void UICustomizeBuildingElement::SetSkin(SkinObject& skin) {
    // The element keeps a pointer and does not own the skin, which has to outlive its use here.
    _skinOption = &skin;
    if (!mainSprite) return;
    const BuildingSkinOption* option = skin.data.GetSkinOption();
    const std::string sprite = option ? option->UISprite : std::string();
    AssetBundlesLoader* loader = Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
    // The bundle is asked only when there is a sprite name and a loader; lacking either counts as
    // not found.
    const bool found = !sprite.empty() && loader &&
                       loader->GetResourceAsset<Engine::TextAsset>(
                           Constants::COMMON_RESOURCES_BUNDLE_NAME, Constants::PATH_TO_CUSTOMIZATION_SPRITES,
                           sprite, Constants::FILE_EXTENSION_PNG, true);
    if (!found)
        Engine::Debug::LogError("UICustomizeBuildingElement: no picture " +
                                std::string(Constants::PATH_TO_CUSTOMIZATION_SPRITES) + "/" + sprite + "." +
                                Constants::FILE_EXTENSION_PNG + " in bundle " +
                                Constants::COMMON_RESOURCES_BUNDLE_NAME + " for skin " +
                                std::to_string(skin.id));
    // An empty name replaces whatever picture a reused element still had from its last skin.
    mainSprite->SetSprite(found ? sprite : std::string());
}

void UICustomizeBuildingElement::SelectAnimation() {
    if (SelectionLights) SelectionLights->SetActive(true);
    if (mainSprite) Engine::Tweens::Scale(mainSprite->transform(), kSelectedScale, kScaleSeconds);
}

// The light stays as it is: the window's OnElementClick switches off the lights of the elements
// not chosen.
void UICustomizeBuildingElement::DeselectAnimation() {
    if (mainSprite) Engine::Tweens::Scale(mainSprite->transform(), 1, kScaleSeconds);
}
