/*
 * Passes the sound name on at each enable; without Core that enable stays silent.
 */
#include "island/LocationBuildingAudio.h"

#include "core/Core.h"
#include "core/audio/QuestsSoundsManager.h"

void LocationBuildingAudio::OnEnable() {
    if (!Core::HasInstance()) return;
    QuestsSoundsManager::Instance()->PlayLocationSound(_soundName);
}
