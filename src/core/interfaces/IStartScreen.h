#pragma once

#include <functional>

class StartLoading;
struct PopupCallbackParameters;

// What the start-up shows on the start screen while it loads. The shell module provides it.
class IStartScreen {
public:
    virtual ~IStartScreen() = default;

    virtual void ShowLoadingHint() = 0;
    // The download progress, 0..1.
    virtual void ShowProgress(float progress) = 0;
    // While a retry of the first load runs, the loading label says the game is connecting.
    virtual void ShowConnecting(bool connecting) = 0;
    // Hands over to the screen: the island at once, or first the progress reset offer.
    virtual void HandOver(StartLoading* screen, bool offerReset) = 0;
    // Closes the start screen; false when there is none.
    virtual bool Close() = 0;
    // The start screen still covers the game: it is there and not yet faded out.
    virtual bool IsShown() const = 0;
    // The lost-connection popup in its check-connection form; `closed` gets its result.
    virtual void OpenConnectionPopup(std::function<void(const PopupCallbackParameters&)> closed) = 0;
};
