#include "online/SessionTracker.h"

#include "engine/PlayerPrefs.h"

void SessionTracker::SaveSession() {
    Engine::PlayerPrefs::Save();
}
