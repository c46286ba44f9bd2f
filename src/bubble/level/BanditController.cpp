/*
 * Builds the level's bandits from their cell records and steers their colours until they are
 * beaten. SortBanditsPart has to see every record before InitBandits, which discards incomplete
 * bandits and sets up the others. From then on a bandit changes colour either at once through the
 * field's BanditHit event or by a random draw in UpdateColorAfterStep, and isColorUpdated lets
 * only the first of the two count. The bandits map keeps beaten ones, while banditsOnField lists
 * those still standing.
 */
#include "bubble/level/BanditController.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/Log.h"
#include "engine/Random.h"

BanditController::BanditController(FieldController& field)
    : _FC(&field),
      hit_(field.Events.BanditHit.Subscribe([this](const Bubble::Mechanics::Base::Mechanic& bubble,
                                                   int color) { UpdateColor(bubble, color); })) {}

// The handler captures this, so it must be removed before the controller goes; the field therefore
// has to outlive the controller.
BanditController::~BanditController() {
    _FC->Events.BanditHit.Unsubscribe(hit_);
}

// The first record with an id creates the bandit and later ones append cells to it, so the order
// of the calls decides which cell is the centre.
void BanditController::SortBanditsPart(const BanditData& data) {
    if (const auto it = bandits.find(data.id); it != bandits.end()) {
        it->second->AddBanditPart(data);
        return;
    }
    auto bandit = std::make_shared<Bandit>(*_FC, data);
    bandit->OnBanditDestroyed.Subscribe([this](Bandit* beaten) { OnBanditDestroyed(beaten); });
    banditsOnField.push_back(bandit);
    bandits.emplace(data.id, std::move(bandit));
}

void BanditController::InitBandits() {
    // A copy, because bandits left out are erased from banditsOnField inside the loop.
    const std::vector<std::shared_ptr<Bandit>> read = banditsOnField;
    for (const auto& bandit : read) {
        if (static_cast<int>(bandit->positions.size()) < Bandit::kCellsNeeded) {
            Engine::Debug::LogError("[x] BanditController >> InitBandits(): bandit " +
                                    std::to_string(bandit->id) + " has " +
                                    std::to_string(bandit->positions.size()) +
                                    " cells, fewer than the four it needs; it is left out");
            bandits.erase(bandit->id);
            std::erase(banditsOnField, bandit);
            continue;
        }
        bandit->UpdateBandit();
        bandit->Instantiate();
    }
}

void BanditController::UpdateBandits() {
    for (const auto& bandit : banditsOnField) bandit->UpdateBandit();
}

void BanditController::UpdateColorAfterStep() {
    const std::vector<FieldItem*> visible = _FC->GetVisibleRectItems();
    const std::unordered_set<const FieldItem*> seen(visible.begin(), visible.end());
    const std::vector<std::shared_ptr<Bandit>> standing = banditsOnField;
    for (const auto& bandit : standing) {
        const auto shown =
            std::find_if(bandit->itemsList.begin(), bandit->itemsList.end(),
                         [&seen](const FieldItemRef& cell) { return seen.contains(cell.Get()); });
        if (shown != bandit->itemsList.end()) {
            // The colour of the first visible cell found is struck out so that the draw brings a
            // change: with 1, 2 and 3 allowed and the cell showing 2, it is between 1 and 3.
            std::vector<int> colors = _FC->LevelSettings.allowedColors;
            const auto* top = (*shown)->CurrentMech();
            const auto* colorizable = top ? top->LogicAs<Bubble::Mechanics::Base::IColorizable>() : nullptr;
            if (colorizable) std::erase(colors, colorizable->Color());
            // With one colour there is nothing to draw: the bandit keeps its colour.
            if (!colors.empty())
                bandit->UpdateColor(colors[Engine::Random::Range(0, static_cast<int>(colors.size()))]);
            UpdateBandits();
        }
        // Cleared for bandits out of sight too. It comes after the draw, so a colour taken from a
        // hit earlier in the move survives it and the next move starts open.
        bandit->isColorUpdated = false;
    }
}

// The bandit holding the bubble's cell takes the given colour and repaints its cells at once. A
// bubble without a cell changes nothing.
void BanditController::UpdateColor(const Bubble::Mechanics::Base::Mechanic& bubble, int color) {
    const FieldItem* cell = bubble.Item();
    if (!cell) return;
    for (const auto& bandit : banditsOnField)
        if (bandit->Holds(*cell)) {
            bandit->UpdateColor(color);
            bandit->UpdateBandit();
        }
}

void BanditController::OnBanditDestroyed(Bandit* bandit) {
    std::erase_if(banditsOnField, [bandit](const auto& standing) { return standing.get() == bandit; });
    // The pointer is still valid after the erase above, because the bandits map shares ownership.
    Engine::Debug::Log("[x] BanditController >> bandit " + std::to_string(bandit->id) + " beaten, " +
                       std::to_string(banditsOnField.size()) + " left");
    _FC->DropCadr();
    // The HUD cheers only while other bandits remain; the last defeat brings no cheer from here.
    if (!banditsOnField.empty())
        if (HUDController* hud = HUDController::HasInstance() ? HUDController::Instance() : nullptr)
            hud->CheerHud(*_FC);
}
