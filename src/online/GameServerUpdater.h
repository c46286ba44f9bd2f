#pragma once

#include "engine/Component.h"

class GameServer;

// The state poll's timer, on the transport component's object: every frame past the target's NextCheckTime it
// polls, and it tells the target's session tracker of pause, resume and quit. Disabled until
// GameServer.StartUpdater gives it its target.
class GameServerUpdater : public Engine::Component {
public:
    void SetTarget(GameServer* target) { _target = target; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Update() override;

    GameServer* _target = nullptr;
};
