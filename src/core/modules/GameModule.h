#pragma once

#include <memory>
#include <string_view>
#include <vector>

class PopupsDatabase;
class ServiceRegistry;

// What one game folder brings to the game: its services and its window templates. The application lists the
// modules; a module is asked in that order.
class GameModule {
public:
    virtual ~GameModule() = default;

    virtual std::string_view Name() const = 0;
    // Registers the folder's services with the start-up.
    virtual void RegisterServices(ServiceRegistry&) {}
    // Adds the folder's window templates to the window managers' database.
    virtual void RegisterWindows(PopupsDatabase&) {}

    // The modules of the game, as the application installed them (none before).
    static const std::vector<std::unique_ptr<GameModule>>& All();
    // Replaces the modules with these, in this order.
    static void Install(std::vector<std::unique_ptr<GameModule>> modules);
};
