#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"

// Resets the field for a level start or retry. The level itself is read in by the level loading.
void FieldController::Restart(std::function<void()> onComplete, bool fromRetry) {
    isFromRetry = fromRetry;
    if (topBorder) topBorder->SetActive(true);
    if (others) others->SetActive(true);
    ResetLevelState();
    if (SessionAssistant* session = SessionAssistant::Instance()) {
        session->failNumber = 0;
        session->isOutOfMoves = false;
    }
    DestroyAllItems();
    if (gun) gun->gameObject().SetActive(true);
    UpdateLocks();
    TR().SetPosition(LevelScene::kFieldRootStart);
    if (onComplete) onComplete();
}
