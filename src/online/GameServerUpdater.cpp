/*
 * Passes frame, pause, resume and quit callbacks on to the game server; the poll needs a time
 * strictly past NextCheckTime, and without a target nothing happens.
 */
#include "online/GameServerUpdater.h"

#include "engine/Application.h"
#include "online/GameServer.h"

void GameServerUpdater::Update() {
    if (_target && Engine::Time::time() > _target->NextCheckTime) _target->CheckServer();
}

void GameServerUpdater::OnApplicationPause(bool paused) {
    if (!_target) return;
    if (paused)
        _target->SessionTracker()->OnAppPause();
    else
        _target->SessionTracker()->OnAppResume();
}

void GameServerUpdater::OnApplicationQuit() {
    if (_target) _target->SessionTracker()->OnAppDestroy();
}
