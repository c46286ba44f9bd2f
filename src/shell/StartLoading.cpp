#include "shell/StartLoading.h"

#include "engine/Scene.h"

void StartLoading::OnStartButtonClick() {
    Engine::SceneManager::LoadSceneAsync(kIslandScene);
}

void StartLoading::OnResetProgress() {
    if (confirmPanel) confirmPanel->SetActive(true);
}

void StartLoading::SetSlider(float value) {
    count = value;
    countFloat = value * 100.0f * 1.1495f;
    countInt = countFloat > 100.0f ? 100 : static_cast<int>(countFloat);
    if (_loadingSlider) _loadingSlider->SetValue(static_cast<float>(countInt) / 100.0f);
}
