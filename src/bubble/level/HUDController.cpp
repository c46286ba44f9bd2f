#include "bubble/level/HUDController.h"

#include "bubble/level/SessionAssistant.h"

void HUDController::ShotBooster() {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->StopLoopSound();
    if (cancelButton) cancelButton->SetActive(false);
    calls.Record("ShotBooster");
}
