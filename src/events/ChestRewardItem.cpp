/*
 * Fills one reward cell from a type and an amount. RegisterTemplate builds the cell with its three
 * faces and the two lists that Show looks things up in; each Init passes its own reward struct's
 * type and amount on to Show. StartImage and CountLabel then give the picture and label of the
 * same type, for the flight that empties the cell.
 */
#include "events/ChestRewardItem.h"

#include "core/model/GameRewardsNames.h"
#include "core/player_data/ProgressData.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "events/AssaultOnVillageBalance_SO.h"
#include "events/TowerOfLevelsBalance_SO.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"

namespace {

using namespace GameRewardsNames;

constexpr float kOpenScale = 0.8f;
constexpr float kOpenSeconds = 0.25f;

}  // namespace

void ChestRewardItem::RegisterTemplate() {
    if (Engine::Templates::Has(kTemplateName)) return;
    Engine::Templates::Register(kTemplateName, [](Engine::GameObject& root) {
        auto* cell = root.AddComponent<ChestRewardItem>();
        cell->tr = &root;
        // Show picks sprites from this list by number: coins 0, boosters 1 to 3, hearts 4.
        // Reordering it means changing those numbers as well.
        cell->images = {HudParts::kCoinsIcon, BOOSTER_A, BOOSTER_B, BOOSTER_C, HudParts::kHeartsIcon};
        Engine::UI::CanvasGroup* hearts =
            RewardFace(root, "EndlessHearts", HudParts::kHeartsIcon, "ChestReward.EndlessHearts",
                       cell->HeartImage, cell->lifesCount);
        Engine::UI::CanvasGroup* coins = RewardFace(root, "Coins", HudParts::kCoinsIcon, "ChestReward.Coins",
                                                    cell->CoinsImage, cell->coinsCount);
        Engine::UI::CanvasGroup* booster = RewardFace(root, "Booster", BOOSTER_A, "ChestReward.Booster",
                                                      cell->BoosterImage, cell->boostersCount);
        // The empty first entry lets the Item values 1 to 3 serve as positions directly.
        cell->_goItems = {{}, hearts, coins, booster};
    });
}

void ChestRewardItem::Init(const RewardData& reward) {
    Show(reward.type, reward.amount);
}

void ChestRewardItem::Init(const BanditReward& reward) {
    Show(reward.type, reward.amount);
}

void ChestRewardItem::Init(const TowerOfLevelsReward& reward) {
    Show(reward.type, reward.amount);
}

// Picks the face, writes the amount and plays the opening. Nothing here hides a face shown
// earlier, so a second call with another type would leave both visible.
void ChestRewardItem::Show(const std::string& type, int amount) {
    const auto choose = [this](Item item, std::size_t sprite, Engine::UI::Image* picture) {
        if (item < _goItems.size()) _goItem = _goItems[item];
        if (picture && sprite < images.size()) picture->SetSprite(images[sprite]);
    };
    const std::string shown = std::to_string(amount);
    if (type == COINS) {
        choose(CoinsItem, kCoinsSprite, CoinsImage.Get());
        if (coinsCount) coinsCount->SetText(shown);
    } else if (type == BOOSTER_A || type == BOOSTER_B || type == BOOSTER_C) {
        choose(BoosterItem, type == BOOSTER_A ? 1 : type == BOOSTER_B ? 2 : 3, BoosterImage.Get());
        if (boostersCount) boostersCount->SetText(shown);
    } else if (type == ENDLESS_HEARTS) {
        choose(EndlessHeartsItem, kHeartsSprite, HeartImage.Get());
        if (lifesCount) lifesCount->SetText(Engine::Text::Format("{0} min", amount));
    } else {
        Engine::Debug::LogError(Engine::Text::Format("[ERROR] Unknown reward type: <{0}> !", type));
        // Leaves before the face is touched, so an unknown type changes nothing in the cell.
        return;
    }
    if (!_goItem) return;
    // The alpha jumps straight to 1; only the scale is animated, from 0.8 to 1 in 0.25 s.
    _goItem->SetAlpha(1);
    Engine::Transform& shownItem = _goItem->transform();
    shownItem.SetLocalScale(Engine::Vector3{1, 1, 1} * kOpenScale);
    anim = Engine::Tweens::Scale(shownItem, 1, kOpenSeconds).SetId(kOpenTween);
}

Engine::UI::Image* ChestRewardItem::StartImage(const std::string& type) const {
    if (type == COINS) return CoinsImage.Get();
    if (type == ENDLESS_HEARTS) return HeartImage.Get();
    if (type == BOOSTER_A || type == BOOSTER_B || type == BOOSTER_C) return BoosterImage.Get();
    return nullptr;
}

// Endless hearts get null, and a flight given no label runs no count-down, so the minutes stay as
// written.
Engine::UI::Text* ChestRewardItem::CountLabel(const std::string& type) const {
    if (type == COINS) return coinsCount.Get();
    if (type == BOOSTER_A || type == BOOSTER_B || type == BOOSTER_C) return boostersCount.Get();
    return nullptr;
}
