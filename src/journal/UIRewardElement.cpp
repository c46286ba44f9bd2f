/*
 * Draws one sailing reward as a picture with an amount, choosing among four prepared faces by the
 * reward's type. The template builds the faces and the cover; each element then needs Init, which
 * hands the reward and the shared sprite set to all four faces, and after it Show, which lifts the
 * cover and switches. Switching is done by alpha alone, so the hidden faces stay in place with the
 * reward's data.
 */
#include "journal/UIRewardElement.h"

#include <string>
#include <utility>

#include "core/Core.h"
#include "core/settings/Constants.h"
#include "engine/Templates.h"
#include "journal/SouvinirsController.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"

namespace Norvanes::Journal::Enchancements::Sailing {

namespace {

// A hidden face whose picture is also where its flyers set off.
UIRewardElementIcon* Face(Engine::GameObject& element, const std::string& name, const std::string& wordKey) {
    Engine::Ref<Engine::UI::Image> picture;
    Engine::Ref<Engine::UI::Text> amount;
    Engine::UI::CanvasGroup* group = RewardFace(element, name, "", wordKey, picture, amount);
    auto* icon = group->gameObject().AddComponent<UIRewardElementIcon>();
    icon->_canvasGroup = group;
    icon->_imageReward = picture;
    icon->PriceImage = picture;
    icon->_textAmount = amount;
    return icon;
}

}  // namespace

void UIRewardElementIcon::Init(const SailingRewardContainer& reward,
                               std::shared_ptr<const SailingRewardsSprites> sprites) {
    _container = reward;
    _sailingRewardSprites = std::move(sprites);
}

// Looks in the sprite set first, and only a souvenir falls back to the icon of its own item. An
// item icon named horn becomes the souvenir icon path, a slash and horn. When neither source has a
// picture the name stays empty, and the amount is still written.
void UIRewardElementIcon::Show() {
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    std::string sprite =
        _sailingRewardSprites ? _sailingRewardSprites->GetSpriteByName(_container.Reward) : "";
    if (sprite.empty() && _container.RewardType == SailingRewardType::Souvenir) {
        const ::Souvenirs::SouvinirsController* souvenirs = Core::Instance()->SouvinirsController();
        const ::Souvenirs::SouvenirItem* item =
            souvenirs ? souvenirs->GetItemById(_container.Reward) : nullptr;
        if (item && !item->Icon().empty())
            sprite = std::string(Constants::PATH_TO_SOUVENIRS_ICONS) + "/" + item->Icon();
    }
    if (_imageReward) _imageReward->SetSprite(sprite);
    if (_textAmount) _textAmount->SetText(std::to_string(_container.Amount));
}

void UIRewardElementIcon::Hide() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void UIRewardElement::RegisterTemplate() {
    // A repeated call ends here, so each popup template may ask for the registration without
    // checking first.
    if (Engine::Templates::Has(kTemplateName)) return;
    Engine::Templates::Register(kTemplateName, [](Engine::GameObject& root) {
        auto* element = root.AddComponent<UIRewardElement>();
        element->_iconCoins = Face(root, "Coins", "ChestReward.Coins");
        element->_iconSouvenir = Face(root, "Souvenir", "SailingRewardPopup.Souvenir");
        element->_iconBooster = Face(root, "Booster", "ChestReward.Booster");
        element->_iconMarket = Face(root, "Market", "SailingRewardPopup.Market");
        Engine::GameObject* cover = Child(root, "Locked", {0, 0}, {1, 1});
        element->_canvasGroup_Locked = cover->AddComponent<Engine::UI::CanvasGroup>();
        PopupTemplates::AddPanel(*cover, "RewardLocked");
    });
}

void UIRewardElement::Init(const SailingRewardContainer& reward,
                           std::shared_ptr<const SailingRewardsSprites> sprites) {
    _container = reward;
    _sailingRewardsSprites = std::move(sprites);
    // SwitchToRewardType goes by this map. Before Init it is empty, and Show would lift the cover
    // without turning on a face.
    _dictIcons = {{SailingRewardType::Coins, _iconCoins},
                  {SailingRewardType::Souvenir, _iconSouvenir},
                  {SailingRewardType::Booster, _iconBooster},
                  {SailingRewardType::Market, _iconMarket}};
    _iconsList = {_iconCoins, _iconSouvenir, _iconBooster, _iconMarket};
    for (const auto& icon : _iconsList)
        if (icon) icon->Init(reward, _sailingRewardsSprites);
}

void UIRewardElement::Show() {
    if (_canvasGroup_Locked) _canvasGroup_Locked->SetAlpha(0);
    SwitchToRewardType(_container.RewardType);
}

// Goes through all the faces and not just the wanted one, so a change of type also hides the
// former face. A type missing from the map leaves them all hidden.
void UIRewardElement::SwitchToRewardType(SailingRewardType type) {
    for (const auto& [kind, icon] : _dictIcons) {
        if (!icon) continue;
        if (kind == type)
            icon->Show();
        else
            icon->Hide();
    }
}

}  // namespace Norvanes::Journal::Enchancements::Sailing
