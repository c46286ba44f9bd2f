#pragma once

// The per-session tracker of offline events. No events are kept yet: there is nothing to send or restore.
class SessionTracker {
public:
    // Flushes the preference store.
    void SaveSession();
    // Sends the waiting events of every session.
    void TrackOfflineEvents() {}
    void OnAppPause() {}
    void OnAppResume() {}
    void OnAppDestroy() {}
};
