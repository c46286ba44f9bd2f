#pragma once

#include "core/settings/CurrencySettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/LivesSettings.h"

// The settings assets shipped in the built-in resources (through ResourceManager), read on first use and kept
// until the engine resets. A missing or broken asset logs an error and reads as a new asset (the defaults of
// its type).
class BuiltInSettings {
public:
    BuiltInSettings() = delete;

    static GeneralSettings& GetGeneralSettings();
    static GameSettings& GetGameSettings();
    static CurrencySettings& GetCurrencySettings();
    static LivesSettings& GetLivesSettings();
};
