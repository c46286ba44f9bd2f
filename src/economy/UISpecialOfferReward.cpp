/*
 * Makes, lays out and destroys the reward cells that offer popups and packs share, and drives
 * their countdown. Make turns a reward into a template name, instantiates it and writes the amount
 * through the virtual SetAmount, so a lives cell can show a time where others show a count.
 * SetUpCountdown hands CountdownStep to an updater, which then rewrites the time left or closes
 * the popup.
 */
#include "economy/UISpecialOfferReward.h"

#include <algorithm>

#include "economy/Rewards.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplates.h"
#include "ui/UIUpdater.h"

void UISpecialOfferReward::SetAmount(int amount) {
    if (_rewardTextElement) _rewardTextElement->SetText(Engine::Text::Format("x{0}", amount));
}

void UISpecialOfferLivesReward::SetAmount(int amount) {
    if (_rewardTextElement) _rewardTextElement->SetText(UnlimitedLivesReward::GetLeftTime(amount));
}

namespace SpecialOfferCells {

namespace {

// A row shows at least this many cells' room, so that one cell is not stretched over it.
constexpr int kLeastSlots = 3;

}  // namespace

std::string CellName(const SpecialOfferSO& settings, const std::string& name) {
    // The name replaces {0} in the settings' pattern: a pattern "cell_{0}" would turn "plus" into
    // "cell_plus".
    return Engine::Text::Format(settings.rewardPrefabNameTemplate, name);
}

UISpecialOfferReward* Make(UIBaseSpecialOfferPopup& pack, const std::string& cell, Engine::Transform& parent,
                           int amount) {
    if (!Engine::Templates::Has(cell)) {
        pack.ReportOnce("no reward cell template \"" + cell + "\"");
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(cell, &parent);
    auto* reward = object ? object->GetComponent<UISpecialOfferReward>() : nullptr;
    if (!reward) {
        pack.ReportOnce("the template \"" + cell + "\" is no reward cell");
        // The object already hangs under the parent, so it is removed again here; otherwise it
        // would take a slot in the row.
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    reward->SetAmount(amount);
    return reward;
}

UISpecialOfferReward* Make(UIBaseSpecialOfferPopup& pack, const SpecialOfferSO& settings,
                           const BaseReward& reward, Engine::Transform& parent) {
    const std::string name = reward.GetUIPrefabNameSpecialOffers();
    if (name.empty()) {
        pack.ReportOnce("a reward of type " + std::to_string(static_cast<int>(reward.RewardType)) +
                        " has no cell template");
        return nullptr;
    }
    return Make(pack, CellName(settings, name), parent, reward.GetAmount());
}

void Destroy(Engine::Component* cell) {
    if (!cell) return;
    Engine::GameObject& object = cell->gameObject();
    // Hidden and detached before the engine call, so a LayOutRow right afterwards does not count
    // the cell, whenever the engine frees it.
    object.SetActive(false);
    object.transform().SetParent(nullptr, false);
    Engine::Destroy(object);
}

void LayOutRow(Engine::Transform& row) {
    std::vector<Engine::Transform*> cells;
    for (int i = 0; i < row.childCount(); ++i)
        if (row.GetChild(i)->gameObject().activeSelf()) cells.push_back(row.GetChild(i));
    // Two cells still get three slots: they cover 0 to 1/3 and 1/3 to 2/3, and the last third
    // stays empty. Five cells take a fifth each.
    const float slots = static_cast<float>(std::max(kLeastSlots, static_cast<int>(cells.size())));
    for (std::size_t i = 0; i < cells.size(); ++i)
        PopupTemplates::Place(*cells[i], {static_cast<float>(i) / slots, 0},
                              {static_cast<float>(i + 1) / slots, 1});
}

void SetUpCountdown(UIBaseSpecialOfferPopup& pack, Engine::GameObject* element, UIUpdater* updater,
                    const Engine::Ref<Engine::UI::Text>& text, float period) {
    if (!element || !pack.Offer()) return;
    const bool timed = pack.Offer()->IsTimedOffer();
    element->SetActive(timed);
    if (!updater) return;
    if (timed)
        updater->StartUpdater([&pack, text] { CountdownStep(pack, text.Get()); }, period);
    else
        updater->StopUpdater();
}

void CountdownStep(UIBaseSpecialOfferPopup& pack, Engine::UI::Text* text) {
    SpecialOffer* offer = pack.Offer();
    if (!offer) return;
    // The close depends on the Expired flag and not on the clock: a negative time left merely
    // keeps the last text.
    if (offer->Expired) {
        pack.CloseWindow();
        return;
    }
    const int seconds = offer->GetSecondsLeft();
    if (seconds >= 0 && text) text->SetText(Countdown(seconds));
}

std::string CoinsText(const RewardsList& rewards) {
    const CoinsReward* coins = rewards.GetCoinsReward();
    return coins ? std::to_string(coins->GetAmount()) : std::string();
}

std::string Countdown(int seconds) {
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05"; 90000 seconds
    // give "25:00:00".
    return Engine::Text::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace SpecialOfferCells
