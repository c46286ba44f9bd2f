/*
 * Supplies what event chest windows have in common: building the chest and its window, placing
 * reward cells, naming flyers, granting rewards and reporting them. BuildEventChestWindow
 * registers the cell and flyer templates along with the layout, so cells can be made and rewards
 * can fly afterwards. Granting goes through one table that ties a reward's type string to its
 * analytics kind and its booster. GrantEventChestReward gives and reports a single reward, while
 * SendEventChestSpecial reports a whole set in one event and grants nothing.
 */
#include "events/EventChestGrants.h"

#include <algorithm>

#include "analytics/LevelAnalytics.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/Special_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/model/GameRewardsNames.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Button.h"
#include "events/ChestRewardItem.h"
#include "ui/HudParts.h"
#include "ui/IconsAnimationsController.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

using namespace GameRewardsNames;
namespace BackOffice = Norvanes::Analytics::BackOfficeAnalytics;

// Joined with a reward type to form the name of that type's flyer template.
constexpr const char* kFlyer = "EventChestFlyer_";
constexpr int kSecondsPerMinute = 60;

struct Kind {
    const char* type;
    RewardType kind;
    std::optional<BoosterType> booster;
};
// GrantEventChestReward tells coins by their kind and boosters by the third field, and treats what
// is left as endless hearts. A new entry with neither would therefore be granted as minutes of
// lives, unless that method gets a branch for it.
constexpr Kind kKinds[] = {
    {COINS, RewardType::Coins, std::nullopt},
    {BOOSTER_A, RewardType::BoosterNorvanesBolt, BoosterType::NorvanesBolt},
    {BOOSTER_B, RewardType::BoosterDragonBreath, BoosterType::DragonsBreath},
    {BOOSTER_C, RewardType::BoosterWindFlow, BoosterType::WindFlow},
    {ENDLESS_HEARTS, RewardType::UnlimitedLives, std::nullopt},
};

}  // namespace

// Names the five templates and registers them, since ChestRewardFlight sends no flyer whose
// template is unknown. The boosters must stay in the order A, B, C, because the flight picks them
// by position.
ChestRewardFlight::Flyers EventChestFlyers() {
    const ChestRewardFlight::Flyers flyers{
        std::string(kFlyer) + COINS,
        std::string(kFlyer) + ENDLESS_HEARTS,
        {std::string(kFlyer) + BOOSTER_A, std::string(kFlyer) + BOOSTER_B, std::string(kFlyer) + BOOSTER_C}};
    RegisterFlyer(flyers.coin, HudParts::kCoinsIcon);
    RegisterFlyer(flyers.heart, HudParts::kHeartsIcon);
    RegisterFlyer(flyers.boosters[0], BOOSTER_A);
    RegisterFlyer(flyers.boosters[1], BOOSTER_B);
    RegisterFlyer(flyers.boosters[2], BOOSTER_C);
    return flyers;
}

// The first registration of a name wins: a later call with another animation or length leaves the
// existing skeleton as it is.
void RegisterChestSkeleton(const char* skeleton, const char* animation, float seconds) {
    if (Engine::SkeletonData::Find(skeleton)) return;
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = skeleton;
    data->animations.push_back({animation, seconds, {}});
    Engine::SkeletonData::Register(std::move(data));
}

EventChest AddEventChest(Engine::GameObject& root, UIBaseWindow& window, const EventChestLook& look,
                         std::function<void(UIBaseWindow&)> onTap) {
    constexpr float kChestSide = 460;
    RegisterChestSkeleton(look.skeleton, look.animation, look.animationSeconds);
    // A square of 460 around the middle of the root, raised by 60, so it runs from -230 to 230
    // across and from -170 to 290 in height.
    Engine::GameObject* block =
        Child(root, "Chest", {0.5f, 0.5f}, {0.5f, 0.5f}, {-kChestSide / 2, -kChestSide / 2 + 60},
              {kChestSide / 2, kChestSide / 2 + 60});
    Engine::UI::Button* tap = PopupTemplates::AddButton(*block, window, look.tapName, std::move(onTap));
    PopupTemplates::Fill(tap->transform());
    PopupTemplates::AddPanel(tap->gameObject(), look.closedPicture);
    Engine::UI::Text* open = PopupTemplates::AddLocalizedLabel(tap->gameObject(), "Label", "Hud.ChestOpen");
    PopupTemplates::Place(open->transform(), {0, 0}, {1, 0.2f});
    PopupTemplates::Style(*open, WindowFrame::kTextFont);
    // The opening chest is a child of the block and not of the tap button, so either can be hidden
    // without the other. It stays inactive until someone switches it on.
    Engine::GameObject* opening = Child(*block, "ChestOpening", {0, 0}, {1, 1});
    Picture(*opening, look.openPicture);
    auto* animation = opening->AddComponent<Engine::SkeletonAnimation>();
    animation->SetSkeletonData(look.skeleton);
    opening->SetActive(false);
    return {&tap->gameObject(), animation};
}

EventChestParts BuildEventChestWindow(Engine::GameObject& root, UIBaseWindow& window,
                                      const EventChestLook& look, std::function<void(UIBaseWindow&)> onTap) {
    constexpr float kHeight = 1300;
    // The cell template has to exist before PlaceEventChestCell can make cells by its name.
    ChestRewardItem::RegisterTemplate();
    WindowFrame::Frame(root, look.windowName, kHeight);
    WindowFrame::Title(root, look.titleKey);
    EventChestParts parts;
    const EventChest chest = AddEventChest(root, window, look, std::move(onTap));
    parts.chest = chest.chest;
    parts.opening = chest.opening;
    parts.rewards =
        Child(root, "Rewards", {0, 0.5f}, {1, 0.5f}, {WindowFrame::kSide, -300}, {-WindowFrame::kSide, 20});
    // With a height of 1300 the band lies between 1040 and 1140.
    parts.tapText =
        &WindowFrame::Band(root, "TapOnTheChest", "ChestReward.TapOnTheChest", kHeight - 260, kHeight - 160)
             ->gameObject();
    parts.flightParent = Child(root, "RewardTarget", {0, 0}, {1, 1});
    parts.flyers = EventChestFlyers();
    return parts;
}

// Makes a cell centred in its share of the parent and adds it to the caller's list. `count` must
// be at least 1, as it is the divisor, and `index` must be below it for the cell to fall inside
// the parent.
Engine::GameObject* PlaceEventChestCell(const std::string& cell, Engine::Transform& parent, std::size_t index,
                                        std::size_t count,
                                        std::vector<Engine::Ref<Engine::GameObject>>& cells) {
    constexpr float kCellWidth = 260;
    Engine::GameObject* made = Engine::Instantiate(cell, &parent, false);
    // Three cells have their middles at 1/6, 1/2 and 5/6 of the width. The cells keep their 260
    // whatever the count, so many of them in a narrow parent overlap.
    const float middle = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    PopupTemplates::Place(made->transform(), {middle, 0}, {middle, 1}, {-kCellWidth / 2, 0},
                          {kCellWidth / 2, 0});
    made->SetActive(true);
    cells.emplace_back(made);
    return made;
}

// Only gathers names and registers nothing, unlike EventChestFlyers, so the templates must be
// registered by the time of the flight. The boosters are expected in the order A, B, C; names past
// the third are ignored, and a slot without a name keeps its default.
ChestRewardFlight::Flyers EventChestFlyersOf(const std::string& coin, const std::string& heart,
                                             const std::vector<std::string>& boosters) {
    ChestRewardFlight::Flyers flyers{coin, heart, {}};
    for (std::size_t i = 0; i < flyers.boosters.size() && i < boosters.size(); ++i)
        flyers.boosters[i] = boosters[i];
    return flyers;
}

void SetHudIconsCycle(bool running) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    ::IconsAnimationsController* icons = hud ? hud->IconsAnimationsController() : nullptr;
    if (!icons) return;
    if (running)
        icons->StartAnimationsCicle();
    else
        icons->StopAnimationsCycle();
}

// Looks the type up first, so an unknown one returns false with nothing granted and nothing
// reported.
bool GrantEventChestReward(const std::string& type, int amount, const EventChestSource& source) {
    const Kind* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&type](const Kind& entry) { return type == entry.type; });
    if (kind == std::end(kKinds)) {
        Engine::Debug::LogError(Engine::Text::Format("[ERROR] Unknown reward type: <{0}> !", type));
        return false;
    }
    GameController& game = *Core::Instance()->GameController();
    int reported = amount;
    if (kind->kind == RewardType::Coins) {
        game.AddCurrency(amount, SoftCurrencyType::Coins, source.trigger, false);
    } else if (kind->booster) {
        game.AddBooster(*kind->booster, amount);
    } else {
        // Endless hearts come in minutes but are granted and reported in seconds: 30 becomes 1800.
        // Coins and boosters are reported as they came.
        reported = amount * kSecondsPerMinute;
        game.UseInfinityLives(reported);
    }
    // Sent after the grant, so the game passed along has already taken the reward.
    Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>()->EventChestRewarded(
        game, kind->kind, reported, source.trigger, source.action, source.triggerSource);
    return true;
}

void SendEventChestSpecial(const std::string& taskId, const std::string& actionId, int typeId,
                           int levelsTillNextReward, const std::vector<EventChestSlot>& rewards,
                           std::optional<int> levelId) {
    using Norvanes::Analytics::LevelDataHelper;
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    const GameController& game = *Core::Instance()->GameController();
    auto* reports = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>();
    BackOffice::SpecialContainer special = reports->LevelSpecial(
        game, taskId, actionId, typeId, island ? island->CurrentChapterId() : std::nullopt);
    // The fallback is worked out even when `levelId` is set, because value_or evaluates its
    // argument first.
    special.LevelId = levelId.value_or(LevelDataHelper::Get_LevelId_ByLevelType());
    special.LevelsTillNextReward = levelsTillNextReward;
    special.EventBalanceLevel = 0;
    // Slots 1 to 3 take the first of their type, 4 to 6 the sum of their booster; 7 stays empty.
    constexpr const char* kSlots[] = {COINS, ENDLESS_HEARTS, HEARTS, BOOSTER_A, BOOSTER_B, BOOSTER_C};
    // Two coin rewards of 50 and 20 fill the first slot with 50, while boosters A of 1 and 2 add
    // up to 3 in the fourth. A slot whose type is not among the rewards keeps what LevelSpecial
    // put there.
    for (std::size_t slot = 0; slot < std::size(kSlots); ++slot) {
        // Tied to the order of kSlots: the boosters start at position 3, so a type inserted before
        // them would shift this limit.
        const bool summed = slot >= 3;
        for (const EventChestSlot& reward : rewards) {
            if (reward.type != kSlots[slot]) continue;
            special.RewardId[slot] = reward.type;
            special.RewardAmount[slot] += reward.amount;
            if (!summed) break;
        }
    }
    reports->Special(special);
}
