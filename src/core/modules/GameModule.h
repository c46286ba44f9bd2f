#pragma once

#include <memory>
#include <string_view>
#include <vector>

class PopupsDatabase;
class SaveBlockRegistry;
class SceneSlots;
class IslandArrival;
class ServiceRegistry;

// What one game folder brings to the game: its services, its window templates, its save blocks and its parts
// of the scenes. The application lists the modules; a module is asked in that order.
class GameModule {
public:
    virtual ~GameModule() = default;

    virtual std::string_view Name() const = 0;
    // Registers the folder's services with the start-up.
    virtual void RegisterServices(ServiceRegistry&) {}
    // Adds the folder's window templates to the window managers' database.
    virtual void RegisterWindows(PopupsDatabase&) {}
    // Adds the folder's parts to the slots of the scene being built that it knows.
    virtual void BuildScenePart(SceneSlots&) {}
    // Registers the folder's blocks of the player save.
    virtual void RegisterSaveBlocks(SaveBlockRegistry&) {}
    // Adds the folder's named checks to an arrival on the island; the arriving screen orders them.
    virtual void OnIslandArrived(IslandArrival&) {}

    // The modules of the game, as the application installed them (none before).
    static const std::vector<std::unique_ptr<GameModule>>& All();
    // The save blocks the installed modules registered (none before).
    static const SaveBlockRegistry& SaveBlocks();
    // Replaces the modules with these, in this order, and takes their save blocks.
    static void Install(std::vector<std::unique_ptr<GameModule>> modules);
};
