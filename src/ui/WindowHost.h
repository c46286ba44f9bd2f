#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Object.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIBaseWindow.h"

// The windows a window manager made by class, each known by one exact class: found by it, made from the
// database's template of that class on first request, replaced when the class is registered again (it then
// comes last), destroyed on request. A destroyed window reads as absent.
class WindowHost {
public:
    // The live window registered under the class; null when none is.
    UIBaseWindow* Find(std::type_index windowClass) const;
    // The registered window of the class, else a new one from the database's template of exactly that class
    // under `parent`; null, after `missing` is told, when the database has no such template.
    UIBaseWindow* Get(std::type_index windowClass, const PopupsDatabase* database, Engine::Transform* parent,
                      const std::function<void(std::type_index)>& missing);
    // A window from the template under `parent`, registered under `windowClass` (its own exact class when
    // none is given), its object named after its nameID, then initialised; null, logged, when the template
    // has no window.
    UIBaseWindow* Make(const std::string& templateName, Engine::Transform* parent,
                       std::optional<std::type_index> windowClass = std::nullopt);
    // The window under the class, replacing an earlier one.
    void Register(UIBaseWindow& window, std::type_index windowClass);
    // Unregisters the window of the class and destroys its object; nothing when none is registered.
    void Destroy(std::type_index windowClass);
    void Clear() { windows_.clear(); }
    // The registered windows in the order of their registration; destroyed ones read as gone.
    std::vector<Engine::Ref<UIBaseWindow>> Windows() const;

    // Gives every active particle system under the window's object the uniform local scale.
    static void ScaleParticles(Engine::GameObject& popup, float scale);
    // A new object from the template with its window; null, logged, when the template has no window.
    static UIBaseWindow* Instantiate(const std::string& templateName, Engine::Transform* parent);

private:
    struct Entry {
        std::type_index windowClass;
        Engine::Ref<UIBaseWindow> window;
    };

    std::vector<Entry> windows_;
};
