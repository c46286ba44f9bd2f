/*
 * Puts tutorial files into a temporary folder and opens the legacy editor panel over them, so that
 * a test can edit through the panel and read the outcome back from disk. A test writes its files
 * first, then opens the editor, finds a tutorial's row by key and parses the saved file again.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "tutorial/legacy/TutorialData.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/EditorTemplates.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/TutorialElement.h"

// A tutorial file whose steps carry these popup keys, in order.
inline std::string TutorialText(const std::string& key, const std::vector<std::string>& popups,
                                bool saveImmediately = false) {
    std::string steps;
    // The comma goes before each step but the first: popups A and B give two objects with one
    // comma between. Keys are pasted in unescaped, so they must hold no quotes or backslashes.
    for (const std::string& popup : popups)
        steps += (steps.empty() ? "" : ",") + std::string(R"({"popupTextKey":")") + popup +
                 R"(","stepType":"MetaScene","endCondition":"Wait","waitTime":2})";
    return R"({"key":")" + key + R"(","saveImmediately":)" + (saveImmediately ? "true" : "false") +
           R"(,"stepsData":[)" + steps + "]}";
}

// A temporary tutorial folder, and the tutorial editor panel on a canvas.
class LegacyEditorFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data.emplace();
        std::filesystem::create_directories(FUE_OLD::TutorialFolder::Path());
    }
    void TearDown() override {
        // The path is static state that outlives the fixture object, so it is emptied before the
        // directory goes.
        FUE_OLD::TutorialFolder::SetPath({});
        data.reset();
        EngineTest::TearDown();
    }

    void WriteFile(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // when this returns.
        std::ofstream(FUE_OLD::TutorialFolder::Path() / name) << text;
    }
    std::optional<std::string> RawText(const std::string& key) {
        return Engine::Files::ReadText(FUE_OLD::TutorialFolder::Path() / (key + ".json"));
    }
    std::optional<FUE_OLD::TutorialData> Saved(const std::string& key) {
        const std::optional<std::string> text = RawText(key);
        return text ? FUE_OLD::TutorialData::FromJSON(*text) : std::nullopt;
    }

    // The editor panel on the second child of a canvas, opened.
    FUE_OLD::FUEEditor::FUEEditorManager& OpenEditor() {
        Engine::GameObject* canvas = Engine::GameObject::Create("FUECanvas");
        canvas->AddComponent<Engine::UI::Canvas>()->SetReferenceResolution({1080, 1920});
        // Takes index 0, so that the panel made next becomes child 1.
        Engine::GameObject::Create("Controllers", &canvas->transform());
        FUE_OLD::FUEEditor::FUEEditorManager& editor = FUE_OLD::FUEEditor::BuildFUEEditor(
            *Engine::GameObject::Create("FUEEditor", &canvas->transform()));
        editor.OpenFUEEditor();
        return editor;
    }
    FUE_OLD::FUEEditor::TutorialElement& Row(FUE_OLD::FUEEditor::FUEEditorManager& editor,
                                             const std::string& key) {
        // Slots of the list can be empty. A missing row throws, since a reference cannot stand for
        // none.
        for (const Engine::Ref<FUE_OLD::FUEEditor::TutorialElement>& row : editor._tutorialsList)
            if (row && row->TutorialKey() == key) return *row;
        throw std::runtime_error("no row " + key);
    }

    std::optional<TestSupport::TempDir> data;
};
