#pragma once

#include "app/GameScenes.h"
#include "core/Core.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace TestSupport {

// Loads scene "Entry" and switches on the object that carries Core, as the privacy consent does; returns
// the Core.
inline Core* StartEntryCore() {
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    for (Core* core : Engine::FindObjectsOfType<Core>(true))
        if (!core->gameObject().activeSelf()) core->gameObject().SetActive(true);
    return Core::Instance();
}

}  // namespace TestSupport
