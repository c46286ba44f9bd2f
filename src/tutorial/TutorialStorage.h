#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// The step lists assembled with the tutorial canvas: text assets named by their tutorial key.
class TutorialLoaderImpl : public Core::TutorialLoader {
public:
    using Texts = std::vector<std::shared_ptr<const Engine::TextAsset>>;

    // The first list named exactly `key`: island tutorials, then level tutorials, then cycle hints.
    std::optional<std::string> LoadJSONData(const std::string& tutorialKey) override;
    // The island's and the levels' keys; the cycle hints are not counted.
    std::vector<std::string> GetAllTutorialKeys() override;

    Texts _metaTutorials;
    Texts _coreTutorials;
    Texts _cycleTutorials;
};

// Started tutorials in the preference "startedFUE", completed ones in the progress block's `fueProgress`,
// each a text of keys followed by a full stop ("tutorial_2.tutorial_6."). Membership is by whole key.
class TutorialSaverImpl : public Core::TutorialSaver {
public:
    static constexpr const char* _playerPrefsStartedFUEKey = "startedFUE";

    // Needs Core; written by the next save of the progress.
    void MarkAsComplete(const std::string& key) override;
    // Written to the preferences at once; a key started twice is listed twice.
    void MarkAsStarted(const std::string& key) override;
    bool IsCompleted(const std::string& key) override;
    bool IsStarted(const std::string& key) override;
    std::vector<std::string> GetStartedTutorials() override;
    std::vector<std::string> GetCompletedTutorials() override;
    void ClearAllStarted() override;
    // Every entry of the key goes; an emptied list deletes the preference.
    void RemoveStartedTutorial(const std::string& key) override;
    void ClearAllCompleted() override;

    // The keys of a stored list, empty pieces dropped.
    static std::vector<std::string> Split(std::string_view list);
    static bool Contains(std::string_view list, std::string_view key);
};

// The illustrations of the tutorial's popups, each template named by its popup key.
class VisualTutorialLoaderImpl : public UI::VisualTutorialLoader {
public:
    bool HasVisualTutorial(const std::string& key) override;
    // Under `parent`, keeping its local placement, playing its own clip.
    void LoadVisualTutorial(const std::string& key, Engine::Transform& parent) override;
    void RemoveActiveVisualTutorial() override;

    // Names of object templates, each the popup key it belongs to.
    std::vector<std::string> _visualTutorialsList;
    Engine::Ref<Engine::GameObject> _activeVisualTutorial;
};

}  // namespace FUE
