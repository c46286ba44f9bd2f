#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct BanditReward;
struct RewardData;
struct TowerOfLevelsReward;

// One reward cell of the event chests' windows: the coins, endless-hearts or booster sub-item with its
// picture and amount. Its picture is where the reward's flyers set off.
class ChestRewardItem : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "ChestRewardItem";
    static constexpr const char* kOpenTween = "open";
    // _goItems by position (0 is not used).
    enum Item : std::size_t { EndlessHeartsItem = 1, CoinsItem = 2, BoosterItem = 3 };
    // images by position: coins, the three boosters in the order NorvanesBolt, DragonsBreath, WindFlow,
    // endless hearts.
    static constexpr std::size_t kCoinsSprite = 0;
    static constexpr std::size_t kHeartsSprite = 4;

    // The cell's template: the three sub-items, each a picture over its amount, all hidden.
    static void RegisterTemplate();

    // Shows the sub-item of the reward's type with its sprite and amount ("{0} min" for endless hearts),
    // fades it in and plays the tween "open"; an unknown type is logged and shows nothing.
    void Init(const RewardData& reward);
    void Init(const BanditReward& reward);
    void Init(const TowerOfLevelsReward& reward);

    // The picture the flyers of a reward of that type start from, and the label that counts down while
    // they fly (coins and boosters); null for the other types.
    Engine::UI::Image* StartImage(const std::string& type) const;
    Engine::UI::Text* CountLabel(const std::string& type) const;

    Engine::Ref<Engine::UI::Text> coinsCount;
    Engine::Ref<Engine::UI::Text> lifesCount;
    Engine::Ref<Engine::UI::Text> boostersCount;
    Engine::Ref<Engine::GameObject> tr;
    Engine::Ref<Engine::UI::CanvasGroup> _goItem;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _goItems;
    std::vector<std::string> images;
    Engine::Tween anim;
    Engine::Ref<Engine::UI::Image> CoinsImage;
    Engine::Ref<Engine::UI::Image> HeartImage;
    Engine::Ref<Engine::UI::Image> BoosterImage;

private:
    void Show(const std::string& type, int amount);
};
