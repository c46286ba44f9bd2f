#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "story/Node.h"

// One timed special event: its id as the server names it, its current two-day window in Unix seconds and the
// siege day (package 1 to 6) of that window. Copies are taken from the settings with Clone.
class EventItem : public Assets::Scripts::Cutscene::Node {
public:
    // The fields an item is authored with.
    struct Authored {
        std::string name;
        std::string id;
        int pack = 0;
        int m_StartDate = 0;
        int m_EndDate = 0;
        ENGINE_JSON_FIELDS(name, id, pack, m_StartDate, m_EndDate)
    };

    EventItem() = default;
    explicit EventItem(const Authored& fields);

    // A new item with the same authored fields: not initialised, not started, no listeners.
    std::shared_ptr<Node> Clone() const override;

    // Sets Inited.
    virtual void Init();
    // Initialises when needed and sets Started.
    virtual void StartEvent();
    // Initialises when needed and raises OnUpdateEvent.
    virtual void UpdateEvent();
    // Initialises when needed.
    virtual void EndEvent();
    virtual bool IsStarted() const { return m_Started; }
    // Now is before the end and the day marker allows the package.
    virtual bool IsAvailable() const;
    virtual bool IsAvailableAndInited() const { return m_Inited && IsAvailable(); }
    virtual bool IsTimedEvent() const { return m_EndDate > 0; }
    virtual bool IsEventEnd() const { return GetSecondsLeft() < 0; }
    virtual void NotificationTimerEnd() {}

    // Raises OnUpdateEvent without initialising.
    void OnUpdateEventCall() { OnUpdateEvent.Raise(); }
    // True without the siege chest's day marker ("Event"); otherwise whether it names this item's package.
    bool IsHasKey() const;
    // The end less now, in seconds.
    int GetSecondsLeft() const;

    int StartDate() const { return m_StartDate; }
    void StartDate(int value) { m_StartDate = value; }
    int EndDate() const { return m_EndDate; }
    void EndDate(int value) { m_EndDate = value; }
    bool Inited() const { return m_Inited; }
    void Inited(bool value) { m_Inited = value; }
    bool Started() const { return m_Started; }
    void Started(bool value) { m_Started = value; }
    bool Busy() const { return m_Busy; }
    void Busy(bool value) { m_Busy = value; }

    std::string id;
    int pack = 0;
    Engine::Event<> OnUpdateEvent;

protected:
    int m_StartDate = 0;
    int m_EndDate = 0;
    bool m_Inited = false;
    bool m_Started = false;
    bool m_Busy = false;
};
