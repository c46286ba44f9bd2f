/*
 * Hands each friend window's opening to the close as its completion callback.
 */
#include "economy/UILivesPopup.h"

#include "online/FacebookActions.h"

void UILivesPopup::SendLives() {
    CloseWindow([] { FacebookActions::TryOpenSendLives(); });
}

void UILivesPopup::AskForLives() {
    CloseWindow([] { FacebookActions::TryOpenAskLives(); });
}
