#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journal/DrakkarSettings.h"
#include "journal/SailingRewardsSprites.h"

namespace Norvanes::Journal::Enchancements::Sailing {

// One kind's face of a reward element: the reward's picture over its amount.
class UIRewardElementIcon : public Engine::Component {
public:
    void Init(const SailingRewardContainer& reward, std::shared_ptr<const SailingRewardsSprites> sprites);
    // Shows the reward's sprite and amount. A souvenir without a sprite shows its own icon, and a plain
    // picture when it has none either.
    void Show();
    void Hide();

    Engine::UI::Image* ImageReward() const { return _imageReward.Get(); }
    Engine::UI::Text* TextAmount() const { return _textAmount.Get(); }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _imageReward;
    Engine::Ref<Engine::UI::Text> _textAmount;
    // Where the coins fly from.
    Engine::Ref<Engine::UI::Image> PriceImage;

private:
    SailingRewardContainer _container;
    std::shared_ptr<const SailingRewardsSprites> _sailingRewardSprites;
};

// One reward of the sailing reward popup, behind its locked cover until shown: the face of its kind.
class UIRewardElement : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "UIRewardElement";

    // The element's template: the cover and the four faces, each a picture over its word and amount.
    static void RegisterTemplate();

    void Init(const SailingRewardContainer& reward, std::shared_ptr<const SailingRewardsSprites> sprites);
    // The cover off and the face of the reward's kind on.
    void Show();
    void SwitchToRewardType(SailingRewardType type);

    UIRewardElementIcon* IconCoins() const { return _iconCoins.Get(); }
    UIRewardElementIcon* IconBooster() const { return _iconBooster.Get(); }
    const SailingRewardContainer& Container() const { return _container; }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup_Locked;
    Engine::Ref<UIRewardElementIcon> _iconCoins;
    Engine::Ref<UIRewardElementIcon> _iconSouvenir;
    Engine::Ref<UIRewardElementIcon> _iconBooster;
    Engine::Ref<UIRewardElementIcon> _iconMarket;

private:
    std::shared_ptr<const SailingRewardsSprites> _sailingRewardsSprites;
    std::map<SailingRewardType, Engine::Ref<UIRewardElementIcon>> _dictIcons;
    std::vector<Engine::Ref<UIRewardElementIcon>> _iconsList;
    SailingRewardContainer _container;
};

}  // namespace Norvanes::Journal::Enchancements::Sailing
