#include "app/GameScenes.h"

#include "engine/Scene.h"

namespace Game {

void RegisterScenes() {
    Engine::SceneManager::Register(kEntryScene, [](Engine::Scene&) {});
}

}  // namespace Game
