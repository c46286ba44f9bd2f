#pragma once

#include <optional>
#include <string>

#include "core/model/AdvancedType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"

class UISettingsWindow;

// The testers' cheat menu among the settings window's testing controls: level jumps into main and special
// levels, currencies, hearts and endless hearts. Numbers are read as decimal integers; an empty input makes
// its operation do nothing, and text that is no integer stops it before anything changes.
class UIChangeLevelMenu : public Engine::Component {
public:
    static constexpr const char* PATH_BANDITS = "BanditLevelTask";
    static constexpr const char* PATH_DRAKKAR = "DrakkarLevelTask";
    static constexpr const char* PATH_MARKET = "MarketLevelTask";

    void SetLevel();
    void StartBanditLevel();
    void StartDrakkarLevel();
    void StartMarketLevel();
    void AddCoins();
    void ResetCoins();
    void AddCurrency();
    void ResetRunes();
    void RefillHearts();
    void ResetHearts();
    void AddInfinityLives();
    void ResetInfinityLives();
    // Starts the shipped cycle hint (refused while a guided tutorial runs) and closes the settings.
    void StartCycleHint(const std::string& key);
    // Opens the legacy tutorials' console and closes the settings; offered while the runner names a tutorial
    // folder.
    void OpenTutorialConsole();

    Engine::Ref<Engine::UI::InputField> levelInput;
    Engine::Ref<Engine::UI::InputField> BanditFolderInput;
    Engine::Ref<Engine::UI::InputField> BanditInput;
    Engine::Ref<Engine::UI::InputField> DrakkarFolderInput;
    Engine::Ref<Engine::UI::InputField> DrakkarInput;
    Engine::Ref<Engine::UI::InputField> MarketFolderInput;
    Engine::Ref<Engine::UI::InputField> MarketLevel;
    Engine::Ref<Engine::UI::InputField> MarketLevelToPlay;
    Engine::Ref<Engine::UI::InputField> infinityLivesTimeInput;
    Engine::Ref<Engine::UI::InputField> coinsInput;
    Engine::Ref<Engine::UI::InputField> currencyInput;
    Engine::Ref<UISettingsWindow> settingsWindow;

private:
    // The input's number; none when it is empty or (logged) not an integer.
    static std::optional<int> Read(const Engine::Ref<Engine::UI::InputField>& input);
    static void Clear(const Engine::Ref<Engine::UI::InputField>& input);
    // Starts the special level `level` of the level folder; nothing when its asset is missing.
    static void StartSpecialLevel(AdvancedType type, const std::string& folder, int level);
    void CloseSettingsWindow();
};
