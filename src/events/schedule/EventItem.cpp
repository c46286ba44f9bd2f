/*
 * Holds one event's window, package and state flags. Starting, updating and ending all initialise
 * the item on demand, so callers need not call Init first, and availability is worked out afresh
 * from the clock and the stored day marker at each call.
 */
#include "events/schedule/EventItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/utils/DateTimeUtils.h"
#include "engine/PlayerPrefs.h"
#include "events/UIBanditRewardPopup.h"

EventItem::EventItem(const Authored& fields)
    : id(fields.id), pack(fields.pack), m_StartDate(fields.m_StartDate), m_EndDate(fields.m_EndDate) {
    name = fields.name;
}

std::shared_ptr<Assets::Scripts::Cutscene::Node> EventItem::Clone() const {
    return std::make_shared<EventItem>(Authored{name, id, pack, m_StartDate, m_EndDate});
}

void EventItem::Init() {
    m_Inited = true;
}

void EventItem::StartEvent() {
    if (!m_Inited) Init();
    m_Started = true;
}

void EventItem::UpdateEvent() {
    if (!m_Inited) Init();
    OnUpdateEvent.Raise();
}

void EventItem::EndEvent() {
    if (!m_Inited) Init();
}

bool EventItem::IsAvailable() const {
    return DateTimeUtils::GetCurrentTime() < m_EndDate && IsHasKey();
}

bool EventItem::IsHasKey() const {
    // GetInt is reached only when the key exists, so a missing marker allows every package.
    return !Engine::PlayerPrefs::HasKey(UIBanditRewardPopup::kEventKey) ||
           Engine::PlayerPrefs::GetInt(UIBanditRewardPopup::kEventKey) == pack;
}

int EventItem::GetSecondsLeft() const {
    // Subtracts in 64 bits and clamps, so a far-off date cannot wrap round and change the sign
    // that IsEventEnd tests.
    const std::int64_t left = std::int64_t{m_EndDate} - DateTimeUtils::GetCurrentTime();
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
