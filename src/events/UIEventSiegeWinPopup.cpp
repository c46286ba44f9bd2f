/*
 * Builds and runs a reminder window that holds two chest pictures in one spot and shows at most
 * one of them. Opening it reads the saved siege progress to pick the picture. The Get button
 * closes the window and, as the close's completion, hands over to the bandit reward window, while
 * the close button only closes it.
 */
#include "events/UIEventSiegeWinPopup.h"

#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "events/UIBanditRewardPopup.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 1100;
constexpr float kChestSide = 420;

int SiegeProgress() {
    return Core::Instance()->StorageController()->Progress()->AssaultOnTheVillage_CurrentProgress;
}

}  // namespace

void UIEventSiegeWinPopup::BuildTemplate(Engine::GameObject& root, UIEventSiegeWinPopup& popup) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "SiegeWin.Title");
    WindowFrame::Band(root, "Text", "SiegeWin.Text", WindowFrame::kUnderTitle,
                      WindowFrame::kUnderTitle + 130);
    const char* pictures[] = {"Siege_ChestThird", "Siege_ChestFifth"};
    // Both pictures take the same 420 by 420 square, centred 40 above the middle, and start hidden
    // until CheckCurrentChest switches one on.
    for (std::size_t k = 0; k < popup._rewardChests.size(); ++k) {
        Engine::GameObject* chest =
            Child(root, k == 0 ? "ChestThird" : "ChestFifth", {0.5f, 0.5f}, {0.5f, 0.5f},
                  {-kChestSide / 2, -kChestSide / 2 + 40}, {kChestSide / 2, kChestSide / 2 + 40});
        Picture(*chest, pictures[k]);
        chest->SetActive(false);
        popup._rewardChests[k] = chest;
    }
    WindowFrame::Buttons(
        root, popup, "SiegeWin.Get",
        [](UIBaseWindow& window) { static_cast<UIEventSiegeWinPopup&>(window).ClickOnGetButton(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UIEventSiegeWinPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    CheckCurrentChest();
}

void UIEventSiegeWinPopup::CheckCurrentChest() {
    for (const auto& chest : _rewardChests)
        if (chest) chest->SetActive(false);
    const int progress = SiegeProgress();
    // Progress 3 gives index 0, progress 5 gives index 1, and any other value gives -1, which
    // leaves both pictures hidden.
    const int shown = progress == 3 ? 0 : progress == 5 ? 1 : -1;
    if (shown >= 0 && _rewardChests[static_cast<std::size_t>(shown)])
        _rewardChests[static_cast<std::size_t>(shown)]->SetActive(true);
}

void UIEventSiegeWinPopup::ClickOnGetButton() {
    UIBaseWindow::CloseWindow(&UIEventSiegeWinPopup::OpenRewardPopup);
}

void UIEventSiegeWinPopup::OpenRewardPopup() {
    // Without a HUD or a reward window the opening is skipped, but this popup is still destroyed.
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (auto* chest = hud ? hud->GetWindow<UIBanditRewardPopup>() : nullptr) {
        chest->SetData(SiegeProgress());
        chest->OpenWindow();
    }
    DestroyIslandWindow<UIEventSiegeWinPopup>();
}
