/*
 * Draws one random hint whose feature the player has unlocked and puts its localized text on the
 * loading label. Init rebuilds the key list, draws until IsUnlocked accepts an index, and stores
 * that index on UIMainController rather than here. The next draw can therefore avoid it even from
 * another controller.
 */
#include "shell/LoadingHintsController.h"

#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Random.h"
#include "shell/StartLoading.h"
#include "ui/UIMainController.h"

bool LoadingHintsController::IsUnlocked(int index, const ProgressData& progress) {
    // An index without a case counts as unlocked, so a new hint tied to a feature needs its own
    // case.
    switch (index) {
        case 1:
            return progress.IsFindThePigUnlock;
        case 10:
            return progress.DragonTrainingUnlockTricksCount > 0;
        case 11:
            return progress.IsSendingDrakkarsUnlock;
        case 12:
            return !progress.ShopItems_Data.empty();
        case 13:
            return progress.IsMarketUnlock;
        default:
            return true;
    }
}

void LoadingHintsController::Init() {
    const ProgressData& progress = *Core::Instance()->StorageController()->Progress();
    UIMainController* ui = UIMainController::Instance();
    if (StartLoading* screen = GetComponent<StartLoading>()) screen->ChangeElementsScale();
    if (_hintText) _hintText->gameObject().SetActive(true);

    hintsKeysList.clear();
    for (int i = 0; i < kHintCount; ++i) hintsKeysList.push_back("LoadingHints.Hint_" + std::to_string(i));
    // Index 0 is always unlocked, so the draw ends; the last hint is avoided once one was shown.
    int index = 0;
    do {
        index = Engine::Random::Range(0, static_cast<int>(hintsKeysList.size()));
    } while (!IsUnlocked(index, progress) || (ui->FirstKeyWasGot && index == ui->PreviousHintId));
    if (_hintText) _hintText->SetText(Language::Get(hintsKeysList[static_cast<std::size_t>(index)], "UI"));
    // Until this is set PreviousHintId is not compared, so the first draw may take any unlocked
    // hint.
    ui->FirstKeyWasGot = true;
    ui->PreviousHintId = index;
}
