/*
 * Answers scene lookups and turns load and unload requests into work for the one World reached
 * through World::S(), which holds the scene list, the builders and the events. Builders must be
 * registered under a name before a load by that name can find them. Requests made during a frame
 * are queued, and the asynchronous calls hand back an operation that World also receives and the
 * caller polls.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

// The vector is a snapshot, so roots may change while a caller walks it; the pointers in it own
// nothing.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) {
    World::S().sceneBuilders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return World::S().sceneBuilders.count(name) > 0;
}

// The name is copied into a string because a queued load outlives this call, and perhaps the text
// behind the view.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (Application::InFrame())
        World::QueueLoad(std::string(name), mode, nullptr);
    else
        World::LoadNow(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused request returns null instead of an operation that would never finish, so callers
    // test the result before polling it.
    if (!World::QueueLoad(std::string(name), mode, op)) return nullptr;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!IsLoaded(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' is not loaded and cannot be unloaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    World::QueueUnload(std::string(name), op);
    return op;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    World::S().asyncFrames = std::max(1, frames);
}

bool SceneManager::IsLoaded(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    // Being listed is not enough: a scene can be found by name while its loaded flag is still
    // false.
    return scene && scene->isLoaded();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : World::S().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() {
    return World::S().active;
}

// On false the active scene stays as it was.
bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene || !scene->isLoaded()) return false;
    World::SetActive(scene);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::S().scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = World::S().scenes;
    // The range is tested while the index is signed; -1 cast to size_t would become a huge number.
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<size_t>(index)].get();
}

Event<std::string>& SceneManager::activeSceneChanged() {
    return World::S().activeSceneChanged;
}
Event<std::string, LoadSceneMode>& SceneManager::sceneLoaded() {
    return World::S().sceneLoaded;
}
Event<std::string>& SceneManager::sceneUnloaded() {
    return World::S().sceneUnloaded;
}

void DontDestroyOnLoad(GameObject* object) {
    // The whole tree is kept, since the call goes to the root: passing a grandchild keeps its
    // parents and siblings too. Null is ignored.
    if (object) World::MakePersistent(object->transform().root().gameObject());
}

}  // namespace Engine
