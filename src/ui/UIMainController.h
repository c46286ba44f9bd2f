#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIBaseWindow.h"
#include "ui/WindowHost.h"

class StartLoading;

// The window manager of the persistent canvas, kept across scene loads for the whole run. Windows made by
// class live in a registry by exact class until DestroyWindow; windows loaded from a template and child
// windows live in a second registry by identifier, where the first registration of an identifier wins.
class UIMainController : public Engine::Component {
public:
    // The built-in canvas template, made when no controller is in the loaded scenes.
    static constexpr const char* kCanvasTemplate = "Canvas/Canvas";

    // The single instance, established on first use: the first controller of the loaded scenes, else the
    // one of a new canvas from kCanvasTemplate; throws std::runtime_error when there is neither.
    static UIMainController* Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // Makes this the single instance and applies the log switch.
    void Init();
    // Switches the engine log on or off by isLogEnabled, then asks for the advertising id.
    void CheckLoggerSettings();

    // The window of exactly class T, made from its template on first request (started hidden and Closed);
    // null, logged, when the database has no template of that class.
    template <class T>
    T* GetWindow() {
        return static_cast<T*>(GetWindow(std::type_index(typeid(T))));
    }
    UIBaseWindow* GetWindow(std::type_index windowClass);
    // The window registered under `nameId`, when it is a T.
    template <class T>
    T* GetWindow(const std::string& nameId) {
        return dynamic_cast<T*>(GetWindow(nameId));
    }
    // The window registered under `nameId`; null, with the error "Windows {0} not found!", when none is.
    UIBaseWindow* GetWindow(const std::string& nameId);
    // Removes the window of class T from the registry and destroys its object; nothing when none is there.
    template <class T>
    void DestroyWindow() {
        _windows.Destroy(std::type_index(typeid(T)));
    }
    // Makes a window from the template under windowsRoot, registers it by its exact class, names its object
    // after its nameID and runs its Init.
    void InstantiatePrefab(const std::string& templateName);
    // The live window registered under the template's name (re-parented under the root when attachToUIRoot),
    // else a new window from the template, registered by identifier and named after the template. The root
    // is windowsRoot for a negative index, else sortedWindowsRoot, where the window takes its place by index.
    UIBaseWindow* LoadWindowByPrefab(const std::string& templateName, bool attachToUIRoot, int index);
    // Inserts the index into `indexes` (after equal ones) and returns its position.
    int GetLocalIndex(int index);
    // Registers the window under its nameID unless a live window holds it, then raises OnWindowAdded.
    void AddWindow(UIBaseWindow& window);

    // Raised with the window's object name when a window joins the registry by identifier.
    Engine::Event<std::string> OnWindowAdded;
    // Never raised.
    Engine::Event<std::string> OnWindowRemoved;

    Engine::Ref<StartLoading> startLoading;
    // Parent of windows made by class and of windows loaded onto the root without an index.
    Engine::Ref<Engine::GameObject> windowsRoot;
    // Hidden parent where list pools park their elements.
    Engine::Ref<Engine::GameObject> poolContainer;
    // Parent of windows loaded onto the root with an index.
    Engine::Ref<Engine::GameObject> sortedWindowsRoot;
    // Sort indexes of the windows under sortedWindowsRoot, ascending.
    std::vector<int> indexes;
    bool isLogEnabled = true;
    // Memory of the loading-hint picker.
    bool FirstKeyWasGot = false;
    int PreviousHintId = 0;
    std::shared_ptr<PopupsDatabase> popupsDatabase;

protected:
    // A controller made while there is no instance establishes itself.
    void Awake() override;

private:
    static void Establish();

    static inline Engine::Ref<UIMainController> _instance;
    std::map<std::string, Engine::Ref<UIBaseWindow>, std::less<>> _popupsDict;
    WindowHost _windows;
};
