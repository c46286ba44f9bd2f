/*
 * Builds one object of each listed module and hands them all to the caller in a fixed order.
 */
#include "app/Modules.h"

#include "analytics/AnalyticsModule.h"
#include "bubble/BubbleModule.h"
#include "core/CoreModule.h"
#include "economy/EconomyModule.h"
#include "events/EventsModule.h"
#include "events/schedule/EventScheduleModule.h"
#include "island/IslandModule.h"
#include "journal/JournalModule.h"
#include "online/OnlineModule.h"
#include "shell/ShellModule.h"
#include "store/StoreModule.h"
#include "story/StoryModule.h"
#include "tutorial/TutorialModule.h"
#include "ui/UiModule.h"

namespace Game {

// Each call constructs fourteen new modules that the caller owns, so a caller that needs the same
// instances again must keep the vector.
std::vector<std::unique_ptr<GameModule>> Modules() {
    std::vector<std::unique_ptr<GameModule>> modules;
    // Pushed one at a time because a unique_ptr can't be copied out of an initializer list. Moving
    // one of these lines changes the order in which callers walk the modules.
    modules.push_back(std::make_unique<AnalyticsModule>());
    modules.push_back(std::make_unique<CoreModule>());
    modules.push_back(std::make_unique<OnlineModule>());
    modules.push_back(std::make_unique<StoryModule>());
    modules.push_back(std::make_unique<JournalModule>());
    modules.push_back(std::make_unique<ShellModule>());
    modules.push_back(std::make_unique<EconomyModule>());
    modules.push_back(std::make_unique<StoreModule>());
    modules.push_back(std::make_unique<UiModule>());
    modules.push_back(std::make_unique<BubbleModule>());
    modules.push_back(std::make_unique<IslandModule>());
    modules.push_back(std::make_unique<EventsModule>());
    modules.push_back(std::make_unique<EventScheduleModule>());
    modules.push_back(std::make_unique<TutorialModule>());
    return modules;
}

}  // namespace Game
