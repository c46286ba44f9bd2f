/*
 * Passes the tutorial bookkeeping on to the saver and turns the loader's text into step lists.
 * Completions with a delayed save collect in one static list until SaveAllStoredTutorials hands
 * them to the saver. Without a saver or loader, queries give false or empty results and changes do
 * nothing.
 */
#include "tutorial/FUEDataController.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace FUE::Core {

// An unset optional means nothing was stored yet; after SaveAllStoredTutorials the list is set but
// empty.
std::optional<std::vector<std::string>>& FUEDataController::CompletedButNotSaved() {
    static std::optional<std::vector<std::string>> keys;
    Engine::Application::AddResetHandler("tutorial completions", [] { keys.reset(); });
    return keys;
}

std::optional<TutorialData> FUEDataController::LoadFromJSON(const std::string& key) {
    const std::optional<std::string> text = _loader ? _loader->LoadJSONData(key) : std::nullopt;
    // A missing or empty text is a normal "no tutorial" and stays silent; only text that fails to
    // parse or to fit TutorialData is logged.
    if (!text || text->empty()) return std::nullopt;
    Engine::Debug::Log("Try to start tutorial with key: " + key);
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    std::optional<TutorialData> data = json ? Engine::FromJson<TutorialData>(*json, &error) : std::nullopt;
    if (!data) Engine::Debug::LogError("[FUE] The step list of " + key + " is broken: " + error);
    return data;
}

bool FUEDataController::IsCompleted(const std::string& key) {
    return _saver && _saver->IsCompleted(key);
}

void FUEDataController::SaveAsStarted(const std::string& key) {
    if (_saver) _saver->MarkAsStarted(key);
}

std::vector<std::string> FUEDataController::GetStartedTutorials() {
    return _saver ? _saver->GetStartedTutorials() : std::vector<std::string>{};
}

void FUEDataController::ClearAllCompletedTutorials() {
    if (_saver) _saver->ClearAllCompleted();
}

void FUEDataController::ClearAllStartedTutorials() {
    if (_saver) _saver->ClearAllStarted();
}

void FUEDataController::RemoveStartedTutorial(const std::string& key) {
    if (_saver) _saver->RemoveStartedTutorial(key);
}

void FUEDataController::SaveAsComplete(const std::string& key) {
    if (!_saver) return;
    // Marked complete before leaving the started list, so the key is not missing from both in
    // between.
    _saver->MarkAsComplete(key);
    _saver->RemoveStartedTutorial(key);
}

void FUEDataController::StoreCompletedTutorial(const std::string& key) {
    auto& stored = CompletedButNotSaved();
    if (!stored) stored.emplace();
    if (std::find(stored->begin(), stored->end(), key) == stored->end()) stored->push_back(key);
}

std::optional<std::vector<std::string>> FUEDataController::GetStoredTutorials() const {
    return CompletedButNotSaved();
}

void FUEDataController::SaveAllStoredTutorials() {
    auto& stored = CompletedButNotSaved();
    if (!stored) return;
    const std::vector<std::string> keys = std::move(*stored);
    // The shared list is emptied before the saves begin, so a key stored while they run is kept
    // for the next round and the loop walks its own copy.
    stored->clear();
    for (const std::string& key : keys)
        if (!key.empty()) SaveAsComplete(key);
}

bool FUEDataController::IsAllTutorialsCompleted() {
    if (!_loader || !_saver) return false;
    const std::vector<std::string> keys = _loader->GetAllTutorialKeys();
    // The empty check matters because all_of is true for an empty range: with no tutorials the
    // answer would be "all completed".
    return !keys.empty() && std::all_of(keys.begin(), keys.end(),
                                        [&](const std::string& key) { return _saver->IsCompleted(key); });
}

}  // namespace FUE::Core
