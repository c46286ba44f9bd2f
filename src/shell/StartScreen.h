#pragma once

#include "core/interfaces/IStartScreen.h"

// The start screen of the persistent window manager, as the start-up and the bundle loader show it.
class StartScreen : public IStartScreen {
public:
    void ShowLoadingHint() override;
    void ShowProgress(float progress) override;
    void ShowConnecting(bool connecting) override;
    void HandOver(StartLoading* screen, bool offerReset) override;
    bool Close() override;
    bool IsShown() const override;
    void OpenConnectionPopup(std::function<void(const PopupCallbackParameters&)> closed) override;
};
