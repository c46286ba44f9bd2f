#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// Classes that data names by a dotted class name ("Bubble.Mechanics.Logic.Ice"), made by factories registered
// under that exact name. One registry per base class and set of construction arguments.
template <class Base, class... Args>
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>(Args...)>;

    // A later registration under the same name replaces the earlier one.
    static void Register(std::string className, Factory factory) {
        Factories()[std::move(className)] = std::move(factory);
    }
    static bool Has(std::string_view className) { return Factories().contains(className); }
    // A new object of the named class; nullptr when no class has that name.
    static std::shared_ptr<Base> Create(std::string_view className, Args... args) {
        const auto found = Factories().find(className);
        if (found == Factories().end()) return nullptr;
        return found->second(std::forward<Args>(args)...);
    }

private:
    static std::map<std::string, Factory, std::less<>>& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

}  // namespace Engine
