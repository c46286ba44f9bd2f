/*
 * Registrations of both stages share one ordered list, and making a stage walks that list and
 * skips the other stage's entries. A made service is held twice: in a map for lookup by type, and
 * in a list that remembers the order of making for the teardown.
 */
#include "core/modules/ServiceRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

ServiceRegistry::~ServiceRegistry() {
    // The map lets go first, so that each pop can drop the registry's last reference and destroy
    // the newest service.
    services_.clear();
    while (!made_.empty()) made_.pop_back();
}

void ServiceRegistry::Add(const void* key, std::string name, Place place, MakeFn make, StartFn start) {
    Insert(Entry{key, std::move(name), place.stage, std::move(make), std::move(start), {}}, place);
}

void ServiceRegistry::Step(std::function<void(ServiceRegistry&)> step, Place place) {
    Insert(Entry{nullptr, {}, place.stage, {}, {}, std::move(step)}, place);
}

void ServiceRegistry::Insert(Entry entry, Place place) {
    if (!place.before) {
        entries_.push_back(std::move(entry));
        return;
    }
    const auto next = std::find_if(entries_.begin(), entries_.end(),
                                   [&place](const Entry& e) { return e.key == place.before; });
    if (next == entries_.end())
        throw std::logic_error("ServiceRegistry: " + (entry.name.empty() ? "a step" : entry.name) +
                               " is placed before a service that is not registered");
    entry.stage = next->stage;
    entries_.insert(next, std::move(entry));
}

void ServiceRegistry::Make(Stage stage) {
    for (const Entry& entry : entries_) {
        if (entry.stage != stage) continue;
        if (entry.step) {
            entry.step(*this);
            continue;
        }
        std::shared_ptr<void> service = entry.make(*this);
        // A factory may give null: the service then stays unknown to Get, untraced and unstarted.
        if (!service) continue;
        services_[entry.key] = service;
        made_.push_back(service);
        if (!entry.name.empty()) Trace(entry.name);
        if (entry.start) entry.start(service.get(), *this);
    }
}
