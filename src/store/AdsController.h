#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

// The button that asked for a rewarded video.
enum class ClickSender : std::int32_t {
    NONE = 0,
    CrowTower = 1,
    JournalTasksAds = 2,
    MoreLives = 3,
    LoseLevel = 4
};

// The sender's member name, as logs and analytics show it; the number for a value out of the list.
std::string ToString(ClickSender sender);

// Rewarded videos over the platform's video SDK: the cross-promotion placement while the videos shown stay
// below the cross-promotion settings' count, then the default one.
class AdsController {
public:
    // Takes the Crossvane wrapper and the storage controller from Core.
    void Init() {}

    // A video is ready in the current placement.
    bool IsReadyVideo(bool isFromJournal);
    // Remembers the sender in the save, stops all sounds, marks a video as showing, writes the save and
    // shows it; the answer is one of the two events with the sender. Without a ready video the island's
    // loading window closes and nothing else happens.
    void ShowVideo(ClickSender clickSender, const std::string& placementId);

    Engine::Event<ClickSender> OnWatchVideoSuccess;
    Engine::Event<ClickSender> OnWatchVideoFailed;
    std::string defaultPlacement = "default";

    // The cross-promotion placement while it is due; the default one otherwise.
    std::string CurrentPlacement() const;
};
