#pragma once

// The per-session tracker of offline events. No events are tracked yet.
class SessionTracker {
public:
    // Flushes the preference store.
    void SaveSession();
};
