/*
 * Establishes the single persistent window controller and serves its two window registries.
 * Instance and Awake both lead to Establish, which finds or creates the controller, keeps it
 * across scene loads and runs Init. Requests by class go through WindowHost, while
 * LoadWindowByPrefab and AddWindow work on the dictionary keyed by nameID.
 */
#include "ui/UIMainController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "core/utils/AndroidUtils.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace {

Engine::Transform* TransformOf(const Engine::Ref<Engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

std::string ClassName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle returns null with a nonzero status, so the raw type name is used. The
    // buffer is allocated with malloc, hence the free once the text is copied; freeing null is
    // harmless.
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

UIMainController* UIMainController::Instance() {
    if (!_instance) Establish();
    return _instance.Get();
}

void UIMainController::Awake() {
    // A controller that wakes while an instance exists leaves it in place.
    if (!_instance) Establish();
}

void UIMainController::Establish() {
    UIMainController* found = Engine::FindObjectOfType<UIMainController>();
    if (!found && Engine::Templates::Has(kCanvasTemplate)) {
        Engine::GameObject* canvas = Engine::Instantiate(kCanvasTemplate);
        if (_instance) return;  // the new controller's Awake has established it
        found = canvas ? canvas->GetComponent<UIMainController>() : nullptr;
    }
    if (!found) throw std::runtime_error("UIMainController is missing on the scene");
    // Set before Init, so a call to Instance made during Init returns this controller instead of
    // starting Establish again.
    _instance = found;
    Engine::DontDestroyOnLoad(&found->gameObject());
    found->Init();
}

void UIMainController::Init() {
    _instance = this;
    CheckLoggerSettings();
}

void UIMainController::CheckLoggerSettings() {
    Engine::Debug::SetEnabled(isLogEnabled);
    AndroidUtils::RequestAdvertisingIdAsync();
}

UIBaseWindow* UIMainController::GetWindow(const std::string& nameId) {
    auto it = _popupsDict.find(nameId);
    // An entry whose reference has gone empty counts as not found, the same as a missing key.
    if (it == _popupsDict.end() || !it->second) {
        Engine::Debug::LogError("Windows " + nameId + " not found!");
        return nullptr;
    }
    return it->second.Get();
}

UIBaseWindow* UIMainController::GetWindow(std::type_index windowClass) {
    return _windows.Get(windowClass, popupsDatabase.get(), TransformOf(windowsRoot),
                        [](std::type_index missing) {
                            Engine::Debug::LogError("No window template of class " + ClassName(missing));
                        });
}

void UIMainController::InstantiatePrefab(const std::string& templateName) {
    _windows.Make(templateName, TransformOf(windowsRoot));
}

UIBaseWindow* UIMainController::LoadWindowByPrefab(const std::string& templateName, bool attachToUIRoot,
                                                   int index) {
    // The lookup uses templateName but AddWindow registers under nameID, so a later call reuses
    // the window only if the two are equal.
    UIBaseWindow* window = GetWindow(templateName);
    Engine::Transform* root = TransformOf(index < 0 ? windowsRoot : sortedWindowsRoot);
    if (window) {
        if (attachToUIRoot) window->transform().SetParent(root, true);
        return window;
    }
    window = WindowHost::Instantiate(templateName, attachToUIRoot ? root : nullptr);
    if (!window) return nullptr;
    window->transform().SetAsFirstSibling();
    AddWindow(*window);
    // Runs after SetAsFirstSibling and overrides it; windows with a negative index stay first.
    if (index >= 0) window->transform().SetSiblingIndex(GetLocalIndex(index));
    window->gameObject().SetName(templateName);
    return window;
}

// Keeps the list ascending, which the search relies on. With 1, 3, 3, 7, adding 3 stops at 7 and
// returns 3, giving 1, 3, 3, 3, 7; adding 9 to that appends it and returns 5.
int UIMainController::GetLocalIndex(int index) {
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i] > index) {
            indexes.insert(indexes.begin() + static_cast<std::ptrdiff_t>(i), index);
            return static_cast<int>(i);
        }
    indexes.push_back(index);
    return static_cast<int>(indexes.size()) - 1;
}

void UIMainController::AddWindow(UIBaseWindow& window) {
    Engine::Ref<UIBaseWindow>& slot = _popupsDict[window.nameID];
    // A live holder of the identifier stays and no event is raised; an empty slot, new or left by
    // a vanished window, is filled.
    if (slot) return;
    slot = &window;
    OnWindowAdded.Raise(window.gameObject().name());
}
