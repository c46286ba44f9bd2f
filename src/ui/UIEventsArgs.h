/*
 * Plain records for UI events: a base that carries the event type, and derived records that add a
 * payload. The type starts as zero, which is no enumerator's value, so whoever creates a record
 * must set it.
 */
#pragma once

#include <cstdint>
#include <string>

enum class UIEventType : std::int32_t {
    AdsUpdated = 1,
    ChallengeUpdated = 2,
    MessagesCounterUpdated = 3,
    ProductPurchased = 4,
    OffersExpired = 5,
    GameEventStarted = 6,
    GameEventCompleted = 7,
    SelectFriend = 8,
    PlantIconUpdated = 9,
    MailAdded = 10,
    MailRemoved = 11,
    MagicBoxUpdated = 12,
    UINotificationsUpdated = 13,
    SocialPostShared = 14,
};

// Records of UI events.
struct UIEventsArgs {
    virtual ~UIEventsArgs() = default;
    UIEventType eventType{};
};

struct UIEventsMailsArgs : UIEventsArgs {
    std::string MailId;
};

struct UIEventsMessagesArgs : UIEventsArgs {
    std::int32_t count = 0;
};

struct UIEventsPlantArgs : UIEventsArgs {};
