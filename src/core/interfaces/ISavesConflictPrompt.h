#pragma once

#include <cstdint>
#include <functional>

#include "core/interfaces/SavesContainer.h"

// The player's choice between the local save and the server's.
enum class ResolveResult : std::int32_t { KeepLocalSaves = 0, GetServerSaves = 1 };

// How the save-conflict resolver asks the player, provided by the user interface.
class ISavesConflictPrompt {
public:
    virtual ~ISavesConflictPrompt() = default;

    // Shows both saves side by side; `choose` gets the player's choice, once. False when there is nothing to
    // ask with.
    virtual bool Ask(const SavesContainer& local, const SavesContainer& server,
                     std::function<void(ResolveResult)> choose) = 0;
    // The save of the server was installed: the balances on show follow it.
    virtual void ShowInstalledSave() = 0;
};
