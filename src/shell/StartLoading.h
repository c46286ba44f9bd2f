#pragma once

#include <memory>
#include <string>

#include "core/SceneNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingHintsController;
class UIUpdater;

// The start screen on the persistent canvas: the version line, the loading slider and one loading hint
// while Core starts; it loads the island, and when the island has set itself up its Close runs the first
// checks on the island and fades the screen out.
class StartLoading : public Engine::Component {
public:
    // Narrower screens (width over height) scale the loading texts and the slider down.
    static constexpr float kNarrowAspect = 0.56f;

    // Shows one loading hint.
    void ShowLoadingHint();
    // Loads the island.
    void OnStartButtonClick() { StartGame(); }
    // Shows the progress-reset panel.
    void OnResetProgress();
    // A new save with 300 coins and no runes, the shop, voyages and souvenirs reset, every preference
    // deleted; then the island.
    void ConfirmReset();
    // Declines the reset; the island.
    void Deceline();
    // Clears the keychain and saves; the panel stays.
    void ConfirmResetKeyChain();
    // The loading label says the game is connecting, or shows the download's percentage again.
    void ShowConnecting(bool connecting);
    // Shows a download's progress (0..1), scaled so that 87 % already fills the slider.
    void SetSlider(float value);
    // Scales the loading texts and the slider down on narrow screens.
    void ChangeElementsScale();
    // The island has set itself up: the first checks, then the fade-out.
    void Close();

    // The version line: "<version> (<version code>) bv=<major bundle version>".
    static std::string VersionText();

    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::GameObject> confirmPanel;
    Engine::Ref<Engine::UI::Text> versionTextElement;
    Engine::Ref<UIUpdater> sliderUpdater;
    Engine::Ref<Engine::UI::Slider> _loadingSlider;
    Engine::Ref<LoadingHintsController> _hintsController;
    Engine::Ref<Engine::GameObject> _loadingTextTransform;
    Engine::Ref<Engine::GameObject> _sliderTransform;
    Engine::Ref<Engine::GameObject> _hintTextTransform;
    std::shared_ptr<Engine::AsyncOperation> asyncOperation;
    float count = 0;       // last value given to SetSlider
    int countInt = 0;      // countFloat truncated, at most 100
    float countFloat = 0;  // count x 100 x 1.1495

protected:
    void Awake() override;

private:
    void StartGame();
    void UpdateProgressBar();
    Engine::Routine CloseRoutine();
    void RunFirstChecks();
    void CheckShow_DailyBonus();
    void DecideDailyBonus(int now, float delayAfterOneDay);
    Engine::Routine Delayed_ShowDailyBonus(float delay);
    void CheckSend_ADS_Failed();
    void ShowPendingRewards();
};
