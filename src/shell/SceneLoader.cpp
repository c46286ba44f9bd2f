#include "shell/SceneLoader.h"

#include "engine/Scene.h"

namespace {
constexpr const char* kIslandScene = "Norvane(locastions)";
constexpr const char* kLevelScene = "VeviruvUvodeve";
}  // namespace

void SceneLoader::Load_Bubbles() {
    Engine::SceneManager::LoadScene(kLevelScene, Engine::LoadSceneMode::Additive);
    Engine::SceneManager::SetActiveScene(kLevelScene);
}

void SceneLoader::Load_Locations() {
    Engine::SceneManager::LoadScene(kIslandScene);
}
