#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tutorial/legacy/editor/TutorialElement.h"

namespace FUE_OLD::FUEEditor {

// The tutorial editor's panel: a row per tutorial file of the tutorial folder, filtered by the search field,
// whose text also names a new tutorial. A bubble level that runs is paused while the panel is open.
class FUEEditorManager : public Engine::Component {
public:
    void OpenFUEEditor();
    void CloseFUEEditor();
    // The rows anew from the folder's files.
    void LoadTutorials();
    void Search();
    void Search(const std::string& searchKey);
    // The rows whose key holds the text (letter case counts), and the create panel unless one's key is the
    // text; an empty text shows every row without the create panel.
    void ShowTutorialsWithKey(const std::string& key);
    void ShowAllTutorials();
    // A row for the search field's key, unless it is empty, refused or taken. No file is written yet.
    void AddNewTutorial();
    // Deletes the rows of the label's key and their files, unless two rows share the key.
    void DeleteTutorial(const Engine::UI::Text& tutorialKeyLabel);
    // Marks every row whose key another row shares wrong and the others okay.
    void CheckSameKeys(const std::string& key);

    Engine::Ref<Engine::UI::InputField> _searchInput;
    // The row template's name; rows are made under _tutorialsContent.
    std::string _tutorialElementTemplate;
    Engine::Ref<Engine::GameObject> _tutorialsContent;
    Engine::Ref<Engine::GameObject> _createNewTutorialPanel;
    std::vector<Engine::Ref<TutorialElement>> _tutorialsList;

private:
    // A shown row of the key, listed.
    TutorialElement* AddRow(const std::string& key);
    std::size_t CountWithKey(const std::string& key) const;

    bool _pausedLevel = false;
};

}  // namespace FUE_OLD::FUEEditor
