#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/TypeKey.h"

// The long-lived services of the game. Modules register them; the start-up makes them in registration order,
// stage by stage, each factory taking what it needs from the registry. The services the registry made go in
// the reverse order of their making; a lent one (a component of the start-up's object) is not its to destroy.
// A service is known by its type, which may be incomplete where it is only looked up.
class ServiceRegistry {
public:
    // Made with the start-up, or once the login has been answered.
    enum class Stage { Start, AfterLogin };

    // Where a registration goes: at the end of a stage, or just before a service registered earlier (in
    // that service's stage), for one that the start-up makes ahead of a service of another module.
    struct Place {
        Place(Stage stage = Stage::Start) : stage(stage) {}
        Stage stage;
        const void* before = nullptr;
    };
    template <class Next>
    static Place Before() {
        Place place;
        place.before = TypeKey<Next>();
        return place;
    }

    template <class T>
    using Factory = std::function<std::unique_ptr<T>(ServiceRegistry&)>;
    template <class T>
    using Finder = std::function<T*(ServiceRegistry&)>;
    // Runs once the service is made and traced, for the calls that start it.
    template <class T>
    using Starter = std::function<void(T&, ServiceRegistry&)>;

    ServiceRegistry() = default;
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // T, made by `factory`; `name` goes into the trace once it is made (none when empty), then `start` runs.
    template <class T>
    void Provide(std::string name, Factory<T> factory, Place place = {}, Starter<T> start = {}) {
        Add(
            TypeKey<T>(), std::move(name), place,
            [factory = std::move(factory)](ServiceRegistry& registry) {
                return std::shared_ptr<void>(factory(registry));
            },
            Start(std::move(start)));
    }
    // T, found by `finder` and not owned.
    template <class T>
    void Lend(std::string name, Finder<T> finder, Place place = {}, Starter<T> start = {}) {
        Add(
            TypeKey<T>(), std::move(name), place,
            [finder = std::move(finder)](ServiceRegistry& registry) {
                return std::shared_ptr<void>(finder(registry), [](void*) {});
            },
            Start(std::move(start)));
    }
    // A start-up step that makes no service: it runs in its place and notes itself in the trace.
    void Step(std::function<void(ServiceRegistry&)> step, Place place = {});

    // Makes the stage's services and runs its steps, in their order.
    void Make(Stage stage);
    // The service once it is made; null before, or when no module provides it.
    template <class T>
    T* Get() const {
        const auto found = services_.find(TypeKey<T>());
        return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    void Trace(std::string step) { trace_.push_back(std::move(step)); }
    // The services and steps in the order they were made, with the calls that started them.
    const std::vector<std::string>& StartupTrace() const { return trace_; }

private:
    using MakeFn = std::function<std::shared_ptr<void>(ServiceRegistry&)>;
    using StartFn = std::function<void(void*, ServiceRegistry&)>;
    template <class T>
    static StartFn Start(Starter<T> start) {
        if (!start) return {};
        return [start = std::move(start)](void* service, ServiceRegistry& registry) {
            start(*static_cast<T*>(service), registry);
        };
    }

    struct Entry {
        const void* key;  // null for a step
        std::string name;
        Stage stage;
        MakeFn make;
        StartFn start;
        std::function<void(ServiceRegistry&)> step;
    };
    void Add(const void* key, std::string name, Place place, MakeFn make, StartFn start);
    void Insert(Entry entry, Place place);

    std::vector<Entry> entries_;
    std::map<const void*, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> made_;  // in the order of making
    std::vector<std::string> trace_;
};
