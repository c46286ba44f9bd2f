/*
 * Keeps the editor panel's rows in step with the tutorial folder and the search text. Opening
 * pauses a running level, rebuilds the rows from the folder and filters them; closing hides the
 * panel and resumes the level if this panel had paused it. The row list is the shared state:
 * filtering, the duplicate check, adding and deleting all walk it. A row reports a change of its
 * key back through the callback it gets in AddRow, which has the whole list checked for clashes
 * again.
 */
#include "tutorial/legacy/editor/FUEEditorManager.h"

#include <algorithm>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/interfaces/ILevelScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/UIStepMenu.h"

namespace FUE_OLD::FUEEditor {

namespace {

// The bubble level that runs, if any.
ILevelScene* RunningLevel() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    const ::Core* core = ::Core::Instance();
    if (!scene || scene->name() != SceneNames::kLevel || !core) return nullptr;
    return core->Service<ILevelScene>();
}

}  // namespace

void FUEEditorManager::OpenFUEEditor() {
    // Opening twice pauses once, so a single close is enough to resume. With no running level the
    // flag stays false, and closing then leaves the level's pause state alone.
    if (ILevelScene* level = RunningLevel(); level && !_pausedLevel) {
        level->PauseForTutorial(true, true);
        _pausedLevel = true;
    }
    gameObject().SetActive(true);
    LoadTutorials();
    Search();
}

void FUEEditorManager::CloseFUEEditor() {
    if (auto* stepMenu = gameObject().GetComponentInChildren<UIStepMenu>(true)) stepMenu->Close();
    gameObject().SetActive(false);
    if (!_pausedLevel) return;
    // Cleared before the level is looked up, so a level that has ended meanwhile does not leave
    // the flag set for the next opening.
    _pausedLevel = false;
    if (ILevelScene* level = RunningLevel()) level->PauseForTutorial(false, true);
}

void FUEEditorManager::LoadTutorials() {
    for (const Engine::Ref<TutorialElement>& row : _tutorialsList)
        if (row) Engine::Destroy(row->gameObject());
    _tutorialsList.clear();
    for (const TutorialData& tutorial : TutorialFolder::List()) {
        TutorialElement* row = AddRow(tutorial.key);
        if (!row) return;
        // AddRow has already run a save, but on a row without steps, which writes nothing; loading
        // the steps does not save either.
        row->LoadSteps(tutorial.stepsData);
    }
}

void FUEEditorManager::Search() {
    Search(_searchInput ? _searchInput->text() : std::string());
}

void FUEEditorManager::Search(const std::string& searchKey) {
    ShowTutorialsWithKey(searchKey);
}

void FUEEditorManager::ShowTutorialsWithKey(const std::string& key) {
    if (key.empty()) {
        ShowAllTutorials();
        return;
    }
    bool exact = false;
    // With rows "shop" and "shop2", the text "shop" shows both and hides the create panel, while
    // "sho" shows both and offers to create a third.
    for (const Engine::Ref<TutorialElement>& row : _tutorialsList) {
        if (!row) continue;
        const std::string& rowKey = row->TutorialKey();
        row->gameObject().SetActive(rowKey.find(key) != std::string::npos);
        exact = exact || rowKey == key;
    }
    if (_createNewTutorialPanel) _createNewTutorialPanel->SetActive(!exact);
}

void FUEEditorManager::ShowAllTutorials() {
    for (const Engine::Ref<TutorialElement>& row : _tutorialsList)
        if (row) row->gameObject().SetActive(true);
    if (_createNewTutorialPanel) _createNewTutorialPanel->SetActive(false);
}

void FUEEditorManager::AddNewTutorial() {
    const std::string key = _searchInput ? _searchInput->text() : std::string();
    if (key.empty() || CountWithKey(key) > 0 || !TutorialFolder::IsValidKey(key)) return;
    // Filtering again finds the new row as an exact match and so hides the create panel.
    if (AddRow(key)) Search();
}

void FUEEditorManager::DeleteTutorial(const Engine::UI::Text& tutorialKeyLabel) {
    // A copy, since the label may belong to a row that is destroyed below.
    const std::string key = tutorialKeyLabel.text();
    if (CountWithKey(key) > 1) {
        Engine::Debug::LogError(
            "There is more then one tutorials with same Key. Change Key before deleting it!");
        return;
    }
    // A partition rather than a removal, because the matching rows are still needed at the tail to
    // be deleted. Empty entries count as kept, which is why the loop below can use its entries
    // untested. The remaining rows keep their order.
    const auto gone = std::stable_partition(
        _tutorialsList.begin(), _tutorialsList.end(),
        [&key](const Engine::Ref<TutorialElement>& row) { return !row || row->TutorialKey() != key; });
    for (auto it = gone; it != _tutorialsList.end(); ++it) {
        (*it)->DeleteTutorial();
        Engine::Destroy((*it)->gameObject());
    }
    _tutorialsList.erase(gone, _tutorialsList.end());
    Search();
}

// The changed key is not used, since a rename can end one clash and start another. With rows a, a,
// b, renaming the second a to b clears the first row and marks the other two.
void FUEEditorManager::CheckSameKeys(const std::string&) {
    for (const Engine::Ref<TutorialElement>& row : _tutorialsList)
        if (row) row->SetIsOkay(CountWithKey(row->TutorialKey()) < 2);
}

TutorialElement* FUEEditorManager::AddRow(const std::string& key) {
    TutorialElement* row =
        Widgets::MakeRow<TutorialElement>(_tutorialElementTemplate, _tutorialsContent.Get(), "tutorial row");
    if (!row) return nullptr;
    // Listed before its key is set, so that rows of files sharing a key are marked at once.
    _tutorialsList.emplace_back(row);
    row->Init(key, [self = Engine::Ref<FUEEditorManager>(this)](const std::string& changed) {
        if (self) self->CheckSameKeys(changed);
    });
    return row;
}

std::size_t FUEEditorManager::CountWithKey(const std::string& key) const {
    return static_cast<std::size_t>(std::count_if(
        _tutorialsList.begin(), _tutorialsList.end(),
        [&key](const Engine::Ref<TutorialElement>& row) { return row && row->TutorialKey() == key; }));
}

}  // namespace FUE_OLD::FUEEditor
