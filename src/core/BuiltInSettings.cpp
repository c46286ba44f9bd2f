/*
 * Loads each settings asset on first request and returns the same shared object afterwards, until
 * an engine reset empties the cache.
 */
#include "core/BuiltInSettings.h"

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

struct Cache {
    std::shared_ptr<GeneralSettings> general;
    std::shared_ptr<GameSettings> game;
    std::shared_ptr<CurrencySettings> currency;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The cache lives until the engine resets.
void RegisterReset() {
    const std::string name = "BuiltInSettings";
    // Every slot's first load comes through here, so the name check keeps the system from being
    // added again. Its frame step is empty; only the reset step does work.
    if (!Engine::Application::HasSystem(name))
        Engine::Application::AddSystem(
            Engine::FramePhase::Destroy, name, [] {}, [] { TheCache() = {}; });
}

template <class T>
T& Get(std::shared_ptr<T>& slot) {
    if (!slot) {
        RegisterReset();
        const std::string name(T::TypeName);
        slot = Engine::Resources::Load<T>(name);
        if (!slot) {
            Engine::Debug::LogError("The built-in settings asset " + name +
                                    " is missing or broken; using defaults");
            // The defaults fill the slot, so a failed load is logged once and not tried again
            // before a reset.
            slot = std::make_shared<T>();
        }
    }
    // The cache owns the object, so callers should ask again after a reset instead of keeping the
    // reference.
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
