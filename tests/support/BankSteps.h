#pragma once

#include "bubble/level/HUDController.h"
#include "core/Core.h"
#include "online/UIConnectionLostPopup.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "support/NetworkSteps.h"

namespace TestSupport {

// Steps until the store is up, as the bank opens only then; false if it did not come up within the frames.
inline bool StepUntilStoreUp(int maxFrames = 600) {
    return StepUntilNetwork([] { return Core::Instance()->IapController()->IsInitialized(); }, maxFrames);
}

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
