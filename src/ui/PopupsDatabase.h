#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/PopupTemplates.h"
#include "ui/UITweenWindowAnimation.h"

// One window template: the engine template `name`, whose object carries a window of exactly `windowClass`
// as its first window component.
struct WindowTemplate {
    std::string name;
    std::type_index windowClass;
};

// The window templates that the window managers make their windows from, each known by the exact class of
// its window.
class PopupsDatabase {
public:
    static constexpr float kIslandWindowFade = 0.25f;

    // Registers the engine template `name`: an object with a new T, which `build` then fills in; a window
    // whose build does not place it is laid out as a panel of the sprite `name`
    // (PopupTemplates::LayOutWindow).
    template <class T>
    void Add(std::string name, std::function<void(Engine::GameObject&, T&)> build = {}) {
        Engine::Templates::Register(name, [name, build = std::move(build)](Engine::GameObject& root) {
            T* window = root.AddComponent<T>();
            if (build) build(root, *window);
            PopupTemplates::LayOutWindow(root, name);
        });
        popups.push_back({std::move(name), std::type_index(typeid(T))});
    }

    // An island window of class T, named T::kWindowName: a canvas group and short fades; `build` fills in
    // the rest.
    template <class T>
    void AddIslandWindow(std::function<void(Engine::GameObject&, T&)> build = {}) {
        Add<T>(T::kWindowName, [build = std::move(build)](Engine::GameObject& root, T& window) {
            window.nameID = T::kWindowName;
            UITweenWindowAnimation::DressWindow(root, window, true, kIslandWindowFade, kIslandWindowFade);
            if (build) build(root, window);
        });
    }

    // The first template whose window is exactly of that class (a subclass does not match); null when none
    // is.
    const WindowTemplate* Find(std::type_index windowClass) const {
        for (const WindowTemplate& entry : popups)
            if (entry.windowClass == windowClass) return &entry;
        return nullptr;
    }
    // The template of that name; null when none is.
    const WindowTemplate* Find(const std::string& name) const {
        for (const WindowTemplate& entry : popups)
            if (entry.name == name) return &entry;
        return nullptr;
    }

    std::vector<WindowTemplate> popups;
};
