#pragma once

class SaveUserData;

// What the storage controller asks of the game-server client, which provides it.
class IGameServerSaves {
public:
    virtual ~IGameServerSaves() = default;

    // Uploads the save for the current account.
    virtual void UploadSave(const SaveUserData& save) = 0;
    // Keeps the session's offline events with a local save, and flushes the preferences.
    virtual void SaveSession() = 0;
};
