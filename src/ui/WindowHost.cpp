/*
 * Keeps a list of windows keyed by exact class and makes the absent ones from templates. Get asks
 * Find first and falls back to Make, which instantiates the template, registers the window, names
 * its object and initialises it. Entries hold Engine::Ref, so a window destroyed elsewhere leaves
 * a dead entry behind, which Find skips until the class is registered or destroyed again or the
 * list is cleared.
 */
#include "ui/WindowHost.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"

UIBaseWindow* WindowHost::Find(std::type_index windowClass) const {
    for (const Entry& entry : windows_)
        if (entry.windowClass == windowClass && entry.window) return entry.window.Get();
    return nullptr;
}

std::vector<Engine::Ref<UIBaseWindow>> WindowHost::Windows() const {
    std::vector<Engine::Ref<UIBaseWindow>> windows;
    windows.reserve(windows_.size());
    for (const Entry& entry : windows_) windows.push_back(entry.window);
    return windows;
}

UIBaseWindow* WindowHost::Get(std::type_index windowClass, const PopupsDatabase* database,
                              Engine::Transform* parent,
                              const std::function<void(std::type_index)>& missing) {
    if (UIBaseWindow* window = Find(windowClass)) return window;
    const WindowTemplate* found = database ? database->Find(windowClass) : nullptr;
    if (!found) {
        missing(windowClass);
        return nullptr;
    }
    // Registered under the class that was asked for, so the next Get of that class finds this
    // window.
    return Make(found->name, parent, windowClass);
}

UIBaseWindow* WindowHost::Make(const std::string& templateName, Engine::Transform* parent,
                               std::optional<std::type_index> windowClass) {
    UIBaseWindow* window = Instantiate(templateName, parent);
    if (!window) return nullptr;
    // Registration comes before Init, so an Init that looks its own class up already finds this
    // window.
    Register(*window, windowClass.value_or(std::type_index(typeid(*window))));
    window->gameObject().SetName(window->nameID);
    window->Init();
    return window;
}

void WindowHost::Register(UIBaseWindow& window, std::type_index windowClass) {
    // Erasing first keeps one entry per class, a dead one included. The earlier window is merely
    // forgotten here; its object is not destroyed.
    std::erase_if(windows_, [&](const Entry& entry) { return entry.windowClass == windowClass; });
    windows_.push_back({windowClass, &window});
}

void WindowHost::Destroy(std::type_index windowClass) {
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](const Entry& entry) { return entry.windowClass == windowClass; });
    if (found == windows_.end()) return;
    // Copied out because erase invalidates `found`. The entry goes before the object does, so a
    // lookup during the destruction no longer finds the window.
    const Engine::Ref<UIBaseWindow> window = found->window;
    windows_.erase(found);
    if (window) Engine::Destroy(&window->gameObject());
}

void WindowHost::ScaleParticles(Engine::GameObject& popup, float scale) {
    for (Engine::ParticleSystem* particles : popup.GetComponentsInChildren<Engine::ParticleSystem>(false))
        particles->transform().SetLocalScale({scale, scale, scale});
}

UIBaseWindow* WindowHost::Instantiate(const std::string& templateName, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::Instantiate(templateName, parent);
    if (!object) return nullptr;
    if (UIBaseWindow* window = object->GetComponent<UIBaseWindow>()) return window;
    Engine::Debug::LogError("Template " + templateName + " has no window");
    // An object without a window would otherwise stay under the parent with nobody holding it.
    Engine::Destroy(object);
    return nullptr;
}
