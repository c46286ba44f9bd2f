/*
 * Finds a tutorial's step list by key, records which tutorials were started or completed, and
 * shows the illustrations of popups. Started keys are saved to the preferences at once, while a
 * newly completed key only changes the progress block in memory. Both records use one text format,
 * written by appending a key and a full stop and read back through Split, so a key must not
 * contain a full stop itself. The illustration loader remembers a single object, so the shown one
 * has to be removed before the next is loaded.
 */
#include "tutorial/TutorialStorage.h"

#include <algorithm>

#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"

namespace FUE {

namespace {

// The progress block, while Core and its storage exist.
ProgressData* Progress() {
    const ::Core* core = ::Core::Instance();
    ::StorageController* storage = core ? core->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

std::string StartedText() {
    return Engine::PlayerPrefs::GetString(TutorialSaverImpl::_playerPrefsStartedFUEKey);
}

}  // namespace

std::optional<std::string> TutorialLoaderImpl::LoadJSONData(const std::string& tutorialKey) {
    for (const Texts* texts : {&_metaTutorials, &_coreTutorials, &_cycleTutorials})
        for (const auto& text : *texts)
            if (text && text->Name() == tutorialKey) return text->Text();
    Engine::Debug::LogError("Can't load json tutorial with key: " + tutorialKey);
    return std::nullopt;
}

// A name present in both lists is returned twice, and empty entries are skipped.
std::vector<std::string> TutorialLoaderImpl::GetAllTutorialKeys() {
    std::vector<std::string> keys;
    for (const Texts* texts : {&_metaTutorials, &_coreTutorials})
        for (const auto& text : *texts)
            if (text) keys.push_back(text->Name());
    return keys;
}

std::vector<std::string> TutorialSaverImpl::Split(std::string_view list) {
    std::vector<std::string> keys;
    // "tutorial_2.tutorial_6." gives "tutorial_2" with `end` at 10, drops 11 characters, gives
    // "tutorial_6" and stops on the empty rest. A last key without its full stop is still taken;
    // the break is then needed, as npos + 1 wraps to 0 and the list would never shrink.
    while (!list.empty()) {
        const std::size_t end = list.find('.');
        const std::string_view key = list.substr(0, end);
        if (!key.empty()) keys.emplace_back(key);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return keys;
}

bool TutorialSaverImpl::Contains(std::string_view list, std::string_view key) {
    // Whole keys are compared because a plain text search would find "tutorial_1" inside
    // "tutorial_13.". An empty key is never a member.
    const std::vector<std::string> keys = Split(list);
    return !key.empty() && std::find(keys.begin(), keys.end(), key) != keys.end();
}

void TutorialSaverImpl::MarkAsComplete(const std::string& key) {
    ProgressData* progress = Progress();
    // A key already listed is not added again, so the stored text does not grow when a tutorial is
    // replayed. Without a progress block the completion is dropped silently.
    if (!progress || Contains(progress->fueProgress, key)) return;
    progress->fueProgress += key + ".";
}

void TutorialSaverImpl::MarkAsStarted(const std::string& key) {
    Engine::PlayerPrefs::SetString(_playerPrefsStartedFUEKey, StartedText() + key + ".");
    Engine::PlayerPrefs::Save();
}

bool TutorialSaverImpl::IsCompleted(const std::string& key) {
    const ProgressData* progress = Progress();
    return progress && Contains(progress->fueProgress, key);
}

bool TutorialSaverImpl::IsStarted(const std::string& key) {
    return Contains(StartedText(), key);
}

std::vector<std::string> TutorialSaverImpl::GetStartedTutorials() {
    return Split(StartedText());
}

std::vector<std::string> TutorialSaverImpl::GetCompletedTutorials() {
    const ProgressData* progress = Progress();
    return progress ? Split(progress->fueProgress) : std::vector<std::string>{};
}

void TutorialSaverImpl::ClearAllStarted() {
    if (!Engine::PlayerPrefs::HasKey(_playerPrefsStartedFUEKey)) return;
    Engine::PlayerPrefs::DeleteKey(_playerPrefsStartedFUEKey);
    Engine::PlayerPrefs::Save();
}

void TutorialSaverImpl::RemoveStartedTutorial(const std::string& key) {
    const std::string started = StartedText();
    if (started.empty()) return;
    // The list is rebuilt without the key: removing "tutorial_2" from
    // "tutorial_2.tutorial_6.tutorial_2." leaves "tutorial_6.".
    std::string kept;
    for (const std::string& entry : Split(started))
        if (entry != key) kept += entry + ".";
    if (kept.empty()) {
        ClearAllStarted();
        return;
    }
    Engine::PlayerPrefs::SetString(_playerPrefsStartedFUEKey, kept);
    Engine::PlayerPrefs::Save();
}

void TutorialSaverImpl::ClearAllCompleted() {
    ProgressData* progress = Progress();
    if (!progress) return;
    // The block was reached through Core and its storage, so both exist for the save that follows.
    progress->fueProgress.clear();
    ::Core::Instance()->StorageController()->SaveAll();
}

bool VisualTutorialLoaderImpl::HasVisualTutorial(const std::string& key) {
    return std::find(_visualTutorialsList.begin(), _visualTutorialsList.end(), key) !=
           _visualTutorialsList.end();
}

void VisualTutorialLoaderImpl::LoadVisualTutorial(const std::string& key, Engine::Transform& parent) {
    if (!HasVisualTutorial(key)) return;
    Engine::GameObject* shown = Engine::Instantiate(key, &parent, false);
    if (!shown) return;
    // Replaced only after the template was made; a failed one leaves the remembered illustration
    // as it was.
    _activeVisualTutorial = shown;
    if (auto* clip = shown->GetComponent<Engine::Animation>()) clip->Play();
}

void VisualTutorialLoaderImpl::RemoveActiveVisualTutorial() {
    // Does nothing when no illustration is shown, so the visual popup can call it both before
    // opening and on closing.
    if (_activeVisualTutorial) Engine::Destroy(*_activeVisualTutorial);
    _activeVisualTutorial = nullptr;
}

}  // namespace FUE
