#pragma once

#include <memory>

#include "core/settings/FailDealsBalance_SO.h"
#include "economy/Goods.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

// The level's out-of-moves window, opened once the moves have run out: the goal still missing and the way
// on, free once per save (and always on a direct start), else the deal of the attempt for coins; declined,
// the try-again window, or the island when no heart is left. The HUD makes it from its template and destroys
// it when it has closed.
class UIOutOfMovesWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIOutOfMovesWindow";
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    UIOutOfMovesWindow() { EXTRA_STEPS_ADDED = 5; }

    // Pauses the field, shows the header and the goal row and offers free moves or the attempt's deal;
    // accept waits for the open animation.
    void OpenWindow() override;
    // Closes, then the bundle's light magic bubbles and the level resumes.
    void CloseWindow() override;
    // Decline: the try-again window, or the island as a lost level without hearts; nothing on a direct
    // start.
    void CloseWindowByButton() override;
    void TryCloseWindowByEscapeButton() override { CloseWindowByButton(); }
    // Accept of the free and the cost button: once per opening; with too few coins the bank (after a
    // connection check) and no coin taken.
    void ButtonPlayAction();
    void SetTargets(int goalType);
    void SetTaskPresetToContainer(int id, int count, int need);
    void CurrencySpentAnalytics(int price);
    void ProductMovementAnalytics(int amount);
    void DestroyWindow();

    DealForFail _actualDeal;
    Engine::Ref<Engine::UI::Text> CoinsCount;
    // What the deal gives for its price: "+5 moves for 300 coins".
    Engine::Ref<Engine::UI::Text> offerText;
    Engine::Ref<Engine::GameObject> levelTasksContainer;
    // The goal rows' model (their icons).
    Engine::Ref<Engine::GameObject> levelTaskTemplate;
    Engine::Ref<Engine::GameObject> costButton;
    Engine::Ref<Engine::GameObject> freeButton;
    Engine::Ref<Engine::GameObject> firstDiel;
    Engine::Ref<Engine::GameObject> moreThenFirsDiel;
    Engine::Ref<Engine::GameObject> lightMagicBubble;
    Engine::Ref<Engine::UI::Text> lightMagicBubbleCount;
    Engine::Ref<Engine::GameObject> norvanesPower;
    Engine::Ref<Engine::UI::Text> norvanesPowerCount;
    int EXTRA_STEPS_ADDED = 0;
    bool isClicked = false;
    std::shared_ptr<ExtraBundle> bundle;

private:
    // The paid deal of the attempt into _actualDeal; false (logged) when the list cannot give one.
    bool ChooseDeal();
    void BuyOrOpenBank();
    // The close towards the bank: the level stays out of moves until the bank brings a new window.
    void CloseForBank();
    // Destroyed by the HUD at the end of a close, unless opened again meanwhile.
    void DestroyWhenClosed();

    bool hasDeal_ = false;
};
