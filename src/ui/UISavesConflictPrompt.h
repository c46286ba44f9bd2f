#pragma once

#include <functional>

#include "core/interfaces/ISavesConflictPrompt.h"
#include "engine/Event.h"

// Asks with the persistent canvas's UISavesResolver; an installed save updates the island HUD's balances.
class UISavesConflictPrompt : public ISavesConflictPrompt {
public:
    bool Ask(const SavesContainer& local, const SavesContainer& server,
             std::function<void(ResolveResult)> choose) override;
    void ShowInstalledSave() override;

private:
    void Choose(ResolveResult result);

    std::function<void(ResolveResult)> _choose;
    Engine::Subscription _onLocal = 0;
    Engine::Subscription _onServer = 0;
};
