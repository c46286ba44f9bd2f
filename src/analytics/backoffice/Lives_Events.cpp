/*
 * Sends the two events about lives exchanged with friends. Both start from LivesEvent, which fills
 * the five shared keys, and then add their own; only the request also carries the balance of
 * lives.
 */
#include "analytics/backoffice/Lives_Events.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

// The keys both events start with.
template <class Container>
BackOfficeEvent LivesEvent(const char* label, const Container& c) {
    // The containers have no common base, so the template relies on both using the same names for
    // these five fields. Renaming one in a single container stops the build.
    BackOfficeEvent event(label);
    event.Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("Currency1", "currency_1", c.Currency1)
        .Int("Currency2", "currency_2", c.Currency2)
        .Int("IsDepositorClient", "IsDepositorClient", c.IsDepositorClient);
    return event;
}

}  // namespace

void AskLives_Event::Send(const AskLivesContainer& c) {
    LivesEvent("AskLives_Event", c)
        .Int("LivesBalance", "livesBalance", c.LivesBalance)
        .Int("Selected", "selected", c.Selected)
        .Int("Friends", "friends", c.Friends)
        .Send(EVENT_NAME);
}

void SendLives_Event::Send(const SendLivesContainer& c) {
    LivesEvent("SendLives_Event", c)
        .Int("Selected", "selected", c.Selected)
        .Int("Friends", "friends", c.Friends)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
