/*
 * Hands out four settings assets, each held in its own slot of one shared cache. The public
 * getters pass their slot to the Get template, which fills it on first use from ResourceManager,
 * or with a default object if that yields nothing. A reset empties all the slots at once, so fetch
 * the reference again after one.
 */
#include "core/settings/BuiltInSettings.h"

#include <memory>
#include <string>

#include "core/content/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

struct Cache {
    std::shared_ptr<GeneralSettings> general;
    std::shared_ptr<GameSettings> game;
    std::shared_ptr<CurrencySettings> currency;
    std::shared_ptr<LivesSettings> lives;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The slots live until the engine resets; the assets themselves come from ResourceManager's cache, so both
// hand out the same object.
void RegisterReset() {
    Engine::Application::AddResetHandler("BuiltInSettings", [] { TheCache() = {}; });
}

template <class T>
T& Get(std::shared_ptr<T>& slot) {
    if (!slot) {
        RegisterReset();
        const std::string name(T::TypeName);
        slot = ResourceManager::GetResource<T>(name);
        if (!slot) {
            Engine::Debug::LogError("The built-in settings asset " + name +
                                    " is missing or broken; using defaults");
            // The defaults occupy the slot like a loaded asset, so the error is not logged again
            // on each call.
            slot = std::make_shared<T>();
        }
    }
    return *slot;
}

}  // namespace

GeneralSettings& BuiltInSettings::GetGeneralSettings() {
    return Get(TheCache().general);
}

GameSettings& BuiltInSettings::GetGameSettings() {
    return Get(TheCache().game);
}

CurrencySettings& BuiltInSettings::GetCurrencySettings() {
    return Get(TheCache().currency);
}

LivesSettings& BuiltInSettings::GetLivesSettings() {
    return Get(TheCache().lives);
}
