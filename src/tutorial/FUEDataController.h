#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialData.h"

namespace FUE::Core {

// The step engine's bookkeeping of started and completed tutorials, and the reading of step lists.
class FUEDataController : public Engine::Component {
public:
    // The step list of the key; none without a text or when the text is no step list (logged).
    std::optional<TutorialData> LoadFromJSON(const std::string& key);
    std::optional<TutorialData> Load(const std::string& key) { return LoadFromJSON(key); }

    bool IsCompleted(const std::string& key);
    void SaveAsStarted(const std::string& key);
    std::vector<std::string> GetStartedTutorials();
    void ClearAllCompletedTutorials();
    void ClearAllStartedTutorials();
    void RemoveStartedTutorial(const std::string& key);
    // Completed, and off the started list.
    void SaveAsComplete(const std::string& key);

    // A tutorial completed with a delayed save waits in memory, once per key, for SaveAllStoredTutorials.
    void StoreCompletedTutorial(const std::string& key);
    // None while nothing was ever stored in this run.
    std::optional<std::vector<std::string>> GetStoredTutorials() const;
    void SaveAllStoredTutorials();
    // Every tutorial the loader counts is completed (the completed list may also hold keys of others).
    bool IsAllTutorialsCompleted();

    Engine::Ref<TutorialLoader> _loader;
    Engine::Ref<TutorialSaver> _saver;

private:
    // Shared by every controller of the run, never stored.
    static std::optional<std::vector<std::string>>& CompletedButNotSaved();
};

}  // namespace FUE::Core
