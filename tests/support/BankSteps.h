#pragma once

#include "bubble/level/HUDController.h"
#include "online/UIConnectionLostPopup.h"
#include "store/UIPackBankPopup.h"
#include "support/NetworkSteps.h"

namespace TestSupport {

// Steps until a purchase short of coins has opened the level HUD's bank, or its connection-lost popup when
// offline; false if neither opened within the frames.
inline bool StepUntilBankOrConnectionLost(HUDController& hud, int maxFrames = 600) {
    return StepUntilNetwork(
        [&hud] {
            auto* lost = hud.GetWindow<UIConnectionLostPopup>();
            return hud.bankPopup->IsWindowVisible() || (lost && lost->IsWindowVisible());
        },
        maxFrames);
}

}  // namespace TestSupport
