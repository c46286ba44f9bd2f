#include "shell/StartLoading.h"

#include "engine/Scene.h"

void StartLoading::OnStartButtonClick() {
    Engine::SceneManager::LoadSceneAsync(kIslandScene);
}

void StartLoading::OnResetProgress() {
    if (confirmPanel) confirmPanel->SetActive(true);
}
