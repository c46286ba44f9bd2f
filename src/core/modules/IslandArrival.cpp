/*
 * Collects named checks from the installed modules and runs them in the order the arriving screen
 * gives, at once or after a delay. Checks must be added before Run, which skips names it doesn't
 * find.
 */
#include "core/modules/IslandArrival.h"

#include <utility>

#include "core/Core.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/modules/GameModule.h"
#include "engine/Log.h"

bool IslandArrival::IsBackFromLevel() const {
    const ISceneLoader* loader = Core::HasInstance() ? Core::Instance()->Service<ISceneLoader>() : nullptr;
    return loader && loader->IsBackFromMatch3();
}

void IslandArrival::Add(std::string_view name, Check check) {
    // emplace leaves an existing entry untouched, so the first check of a name stays and the
    // second is only logged.
    if (!checks_.emplace(std::string(name), std::move(check)).second)
        Engine::Debug::LogError("[x] IslandArrival >> the check \"" + std::string(name) +
                                "\" is added twice");
}

void IslandArrival::AddModuleChecks() {
    for (const auto& module : GameModule::All()) module->OnIslandArrived(*this);
}

void IslandArrival::Run(std::span<const Step> order) {
    for (const Step& step : order) {
        const auto found = checks_.find(step.name);
        if (found == checks_.end()) continue;
        if (step.delay <= 0) {
            found->second(*this);
            continue;
        }
        // The check is copied: the arrival is gone by the time a delayed check runs.
        After(step.delay, [check = found->second, kind = kind_, later = later_]() mutable {
            // This new arrival carries just the kind and the scheduler. A delayed check can ask
            // about the arrival or postpone more work through it, but its list of checks starts
            // empty.
            IslandArrival arrival(kind, later);
            check(arrival);
        });
    }
}

std::vector<std::string> IslandArrival::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : checks_) names.push_back(entry.first);
    return names;
}
