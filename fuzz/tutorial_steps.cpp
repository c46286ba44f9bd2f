// A tutorial's step list and the two stored lists of tutorial keys: any bytes as each. A step list is read
// whole or refused; the engine runs only one with a step. A stored list splits into whole keys, each found
// in it, and removing a key from the started list keeps the others in order.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/TutorialStorage.h"

namespace {

// Hands the fuzzer's text to the data controller as the step list of every key.
class InputLoader : public FUE::Core::TutorialLoader {
public:
    std::optional<std::string> LoadJSONData(const std::string&) override { return text; }
    std::vector<std::string> GetAllTutorialKeys() override { return {"input"}; }
    std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string text(Fuzz::AsText(data, size));
    static Engine::GameObject* canvas = Engine::GameObject::Create("FUECanvas");
    static InputLoader* loader = canvas->AddComponent<InputLoader>();
    static FUE::Core::FUEDataController* controller = [] {
        auto* made = canvas->AddComponent<FUE::Core::FUEDataController>();
        made->_loader = loader;
        return made;
    }();
    static FUE::TutorialSaverImpl* saver = canvas->AddComponent<FUE::TutorialSaverImpl>();

    loader->text = text;
    if (const auto list = controller->LoadFromJSON("input"); list && !list->stepsData.empty()) {
        for (const auto& step : list->stepsData)
            for (std::size_t i = 0; i <= step.targetKeys.size(); ++i)
                (void)FUE::Core::FlagAt(step.targetsToPoint, i);
    }

    const std::vector<std::string> keys = FUE::TutorialSaverImpl::Split(text);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FUZZ_CHECK(!keys[i].empty() && keys[i].find('.') == std::string::npos);
        if (i < 16) FUZZ_CHECK(FUE::TutorialSaverImpl::Contains(text, keys[i]));
    }
    Engine::PlayerPrefs::SetString(FUE::TutorialSaverImpl::_playerPrefsStartedFUEKey, text);
    if (!keys.empty()) {
        saver->RemoveStartedTutorial(keys.front());
        std::vector<std::string> kept = keys;
        std::erase(kept, keys.front());
        FUZZ_CHECK(saver->GetStartedTutorials() == kept);
        FUZZ_CHECK(!saver->IsStarted(keys.front()));
    }
    saver->ClearAllStarted();
    return 0;
}
