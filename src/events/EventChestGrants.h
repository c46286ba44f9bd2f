#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/ChestRewardFlight.h"
#include "events/ChestRewardItem.h"
#include "ui/IslandWindows.h"

class UIBaseWindow;
namespace Engine {
class SkeletonAnimation;
}

// What the event chests' windows share: their flyers' templates, the grant of one reward with its reports,
// and their back-office special event.

// The flyers' templates, registered unless they are.
ChestRewardFlight::Flyers EventChestFlyers();

// How an event chest's window looks: its frame's name and title, the closed chest's tap target and picture,
// and the opening chest's picture and skeleton with its one animation.
struct EventChestLook {
    const char* windowName;
    const char* titleKey;
    const char* tapName;
    const char* closedPicture;
    const char* openPicture;
    const char* skeleton;
    const char* animation;
    float animationSeconds;
};
// Registers a chest's skeleton of one animation, unless one of that name is known.
void RegisterChestSkeleton(const char* skeleton, const char* animation, float seconds);
// The parts of an event chest's window that its code drives.
struct EventChestParts {
    Engine::GameObject* chest = nullptr;           // the closed chest, the tap target
    Engine::SkeletonAnimation* opening = nullptr;  // hidden until the tap
    Engine::GameObject* rewards = nullptr;         // the reward cells' row
    Engine::GameObject* tapText = nullptr;
    Engine::GameObject* flightParent = nullptr;  // the HUD parts the flight lifts go here
    ChestRewardFlight::Flyers flyers;
};
// A closed chest, the tap target running `onTap`, over its opening chest, hidden until the tap.
struct EventChest {
    Engine::GameObject* chest = nullptr;
    Engine::SkeletonAnimation* opening = nullptr;
};
// Adds a chest of that look in the window's middle.
EventChest AddEventChest(Engine::GameObject& root, UIBaseWindow& window, const EventChestLook& look,
                         std::function<void(UIBaseWindow&)> onTap);
// Builds the window on `root`: the frame and title, the closed chest whose tap runs `onTap`, the opening
// chest, the rewards' row and the "tap on the chest" band.
EventChestParts BuildEventChestWindow(Engine::GameObject& root, UIBaseWindow& window,
                                      const EventChestLook& look, std::function<void(UIBaseWindow&)> onTap);
// One cell of PlaceEventChestCells: the `index`th of `count`, made from the template `cell`.
Engine::GameObject* PlaceEventChestCell(const std::string& cell, Engine::Transform& parent, std::size_t index,
                                        std::size_t count,
                                        std::vector<Engine::Ref<Engine::GameObject>>& cells);
// The reward cells side by side under `parent`, each made from the template `cell`, shown, given its reward
// and kept in `cells`; the flight's rewards in the same order.
template <typename RewardT>
std::vector<ChestRewardFlight::Reward> PlaceEventChestCells(
    const std::string& cell, Engine::Transform& parent, const std::vector<RewardT>& rewards,
    std::vector<Engine::Ref<Engine::GameObject>>& cells) {
    std::vector<ChestRewardFlight::Reward> flight;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Engine::GameObject* made = PlaceEventChestCell(cell, parent, i, rewards.size(), cells);
        ChestRewardItem* item = made->GetComponent<ChestRewardItem>();
        if (item) item->Init(rewards[i]);
        flight.push_back({rewards[i].type, rewards[i].amount,
                          item ? item->StartImage(rewards[i].type) : nullptr,
                          item ? item->CountLabel(rewards[i].type) : nullptr, std::nullopt});
    }
    return flight;
}
// The flyers' templates as a window keeps them.
ChestRewardFlight::Flyers EventChestFlyersOf(const std::string& coin, const std::string& heart,
                                             const std::vector<std::string>& boosters);
// The log line of a chest's rewards: `head` followed by " type amount" for each, separated by commas.
template <typename RewardT>
std::string EventChestRewardsLine(std::string head, const std::vector<RewardT>& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i)
        head += (i ? ", " : " ") + rewards[i].type + " " + std::to_string(rewards[i].amount);
    return head;
}
// The HUD's icon animations, paused while a chest's window shows.
void SetHudIconsCycle(bool running);
// A granting chest window's close: refused (logged) until its grant, then its close events, the HUD's icon
// animations again, no window after it, and the window destroyed once its close has played.
template <class Window>
void CloseGrantedChestWindow(Window& window, const char* owner, const std::function<void()>& closeEvents,
                             std::function<void()> onComplete) {
    if (!window.IsGranted()) {
        Engine::Debug::Log(owner + std::string("the chest is not granted yet: the window stays"));
        return;
    }
    closeEvents();
    SetHudIconsCycle(true);
    window.OnCloseWindowOpenOtherWindow = nullptr;
    window.UIBaseWindow::CloseWindow([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        DestroyIslandWindow<Window>();
    });
}

// Where a chest's grant is reported from: the trigger (also the coins' item), the product movement's action
// and its trigger source.
struct EventChestSource {
    const char* trigger;
    const char* action;
    const char* triggerSource;
};
// Grants one reward without saving (coins, boosters, or minutes of endless hearts added to a running bonus)
// and reports it; false, logged, for a type outside the five.
bool GrantEventChestReward(const std::string& type, int amount, const EventChestSource& source);

// A reward as the special event's slots count it.
struct EventChestSlot {
    std::string type;
    int amount = 0;
};
// The back-office special event of an event chest or the tower, in the island's current chapter, with the
// slots of `rewards` (the first coins, endless hearts and hearts, each booster's sum); the level is the
// analytics level of the level kind unless given.
void SendEventChestSpecial(const std::string& taskId, const std::string& actionId, int typeId,
                           int levelsTillNextReward, const std::vector<EventChestSlot>& rewards,
                           std::optional<int> levelId = std::nullopt);
