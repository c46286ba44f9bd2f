/*
 * Checks the editor menu that lists a tutorial step's target paths, from a row's input field or
 * button down to the saved file and back to the list on screen. Each test starts with a step from
 * a freshly written tutorial file and a small HUD whose objects the paths name. Edits on the rows
 * go through the step, which writes the file, so rows, step and file are compared with each other.
 * Frames are stepped by hand where a removal or the slide needs time to take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LegacyEditorFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineTest.h"
#include "tutorial/legacy/editor/MenuTemplates.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/TargetViewPanelController.h"
#include "tutorial/legacy/editor/UITargetElement.h"
#include "tutorial/legacy/editor/UITargetsMenu.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransformUtility;
using FUE_OLD::FUEEditor::StepElement;
using FUE_OLD::FUEEditor::TargetViewPanelController;
using FUE_OLD::FUEEditor::UITargetElement;
using FUE_OLD::FUEEditor::UITargetsMenu;

namespace {

constexpr const char* kPlay = "Hud/Bar/PlayBtn";
constexpr const char* kHidden = "Hud/Bar/HiddenBtn";
constexpr const char* kWide = "Hud/Wide";
constexpr const char* kGone = "Hud/Bar/Gone";

// The targets menu on the editor panel, for the one step of a saved tutorial, beside a HUD with a stretched
// button, an inactive faded one and a panel larger than the screen.
class LegacyTargetsMenuTest : public LegacyEditorFixture {
protected:
    // The order matters: the file has to exist before OpenEditor, because the row and step taken
    // below come from what the editor lists on opening. The menu is then built on that same panel,
    // and the preview is looked up inside the menu.
    void SetUp() override {
        LegacyEditorFixture::SetUp();
        WriteFile("tour.json", TutorialText("tour", {"a"}));
        FUE_OLD::FUEEditor::FUEEditorManager& editor = OpenEditor();
        panel = &editor.gameObject();
        step = Row(editor, "tour")._steps.at(0).Get();
        menu = &FUE_OLD::FUEEditor::BuildUITargetsMenu(*panel);
        preview = menu->gameObject().GetComponentInChildren<TargetViewPanelController>(true);

        GameObject* hud = GameObject::Create("Hud");
        hud->AddComponent<Engine::UI::Canvas>()->SetReferenceResolution({1080, 1920});
        GameObject* bar = Sized("Bar", *hud, {600, 100});
        play = GameObject::Create("PlayBtn", &bar->transform());
        // With the anchors at the bar's corners the size delta is added to the bar's size: 600 -
        // 20 by 100 - 20 gives a button of 580 by 80. A copy that kept these anchors under another
        // parent would get another size.
        play->transform().SetAnchorMin({0, 0});
        play->transform().SetAnchorMax({1, 1});
        play->transform().SetSizeDelta({-20, -20});
        hidden = Sized("HiddenBtn", *bar, {200, 80});
        hidden->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0);
        hidden->SetActive(false);
        // At 3000 by 2000 it exceeds the 1080 by 1920 reference resolution both ways, so a preview
        // has to shrink it while keeping the ratio of 1.5.
        wide = Sized("Wide", *hud, {3000, 2000});
    }

    // The size delta equals the size only while both anchors coincide, which is why the stretched
    // button is set up by hand.
    static GameObject* Sized(const std::string& name, GameObject& parent, Vector2 size) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        object->transform().SetSizeDelta(size);
        return object;
    }
    // Reads the file again rather than asking the step. The result is empty both when the tutorial
    // can't be loaded or has no steps and when its first step has no paths.
    std::vector<std::string> SavedPaths() {
        const std::optional<FUE_OLD::TutorialData> saved = Saved("tour");
        return saved && !saved->stepsData.empty() ? saved->stepsData[0].targetPaths
                                                  : std::vector<std::string>{};
    }
    std::vector<std::string> RowPaths() const {
        std::vector<std::string> paths;
        for (const Engine::Ref<UITargetElement>& row : menu->_targets) paths.push_back(row->Path());
        return paths;
    }
    // The rows of the list, in order, then the add button.
    void ExpectListOrder() const {
        // Inactive children are skipped and objects are compared by address, so a stray, missing
        // or misplaced active child fails the check. With three rows the list must hold exactly
        // four active children.
        const Engine::Transform& content = menu->_targetsContent->transform();
        std::vector<const GameObject*> shown, expected;
        for (int i = 0; i < content.childCount(); ++i)
            if (content.GetChild(i)->gameObject().activeSelf())
                shown.push_back(&content.GetChild(i)->gameObject());
        for (const Engine::Ref<UITargetElement>& row : menu->_targets) expected.push_back(&row->gameObject());
        expected.push_back(menu->_addTargetBtn.Get());
        EXPECT_EQ(shown, expected);
    }
    static void EndEdit(UITargetElement& row, const std::string& text) {
        row._targetPathInput->ActivateInputField();
        row._targetPathInput->SetText(text);
        row._targetPathInput->DeactivateInputField();  // as the Return key ends the edit
    }
    // The results of the look-ups are used unchecked, so the name must be that of an existing
    // child which carries a Button.
    static void Click(UITargetElement& row, const std::string& button) {
        row.gameObject()
            .transform()
            .Find(button)
            ->gameObject()
            .GetComponent<Engine::UI::Button>()
            ->onClick()
            .Raise();
    }
    // Measured on screen, so that a target on the HUD and its copy on the panel compare directly
    // even if their parents are scaled differently.
    static Vector2 DrawnSize(const GameObject& object) {
        return RectTransformUtility::ScreenRect(object.transform()).size();
    }

    GameObject* panel = nullptr;
    StepElement* step = nullptr;
    UITargetsMenu* menu = nullptr;
    TargetViewPanelController* preview = nullptr;
    GameObject* play = nullptr;
    GameObject* hidden = nullptr;
    GameObject* wide = nullptr;
};

}  // namespace

// The editor's look-up includes inactive objects, so the inactive button is found.
TEST_F(LegacyTargetsMenuTest, OpenShowsARowPerPathMarkedFoundOrNotAndReopeningReplacesThem) {
    struct Case {
        const char* path;
        bool found;
    };
    const Case cases[] = {{kPlay, true}, {kHidden, true}, {kGone, false}};
    std::vector<std::string> paths;
    for (const Case& c : cases) paths.emplace_back(c.path);
    step->SetTargetPaths(paths);
    menu->Open(*step);

    ASSERT_EQ(RowPaths(), paths);
    ExpectListOrder();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const UITargetElement& row = *menu->_targets[i];
        EXPECT_EQ(row._viewController.Get(), preview);
        EXPECT_EQ(row._targetStatusLabel->text(), cases[i].found ? "Target found" : "Target not found")
            << cases[i].path;
        EXPECT_EQ(row._targetStatusImage->color(),
                  cases[i].found ? row._targetFoundColor : row._targetNotFoundColor)
            << cases[i].path;
    }
    EXPECT_FALSE(log->ContainsSubstring("Target path cannot be empty!"));

    // The reference turns false once its row is destroyed; a frame is stepped before the check so
    // that a removal left to the end of the frame counts.
    const Engine::Ref<UITargetElement> first = menu->_targets[0];
    step->SetTargetPaths({kGone});
    menu->Open(*step);
    TestSupport::Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(RowPaths(), std::vector<std::string>{kGone});
    ExpectListOrder();
}

TEST_F(LegacyTargetsMenuTest, AddingEditingAndDeletingRowsWritesThePaths) {
    menu->Open(*step);
    for (int i = 0; i < 3; ++i) menu->AddTarget();
    // Each added row is written at once with an empty path.
    EXPECT_EQ(SavedPaths(), std::vector<std::string>(3, ""));
    EXPECT_EQ(RowPaths(), std::vector<std::string>(3, ""));
    ExpectListOrder();
    EXPECT_EQ(menu->_targets[0]->_targetStatusLabel->text(), "Target not found");

    EndEdit(*menu->_targets[0], kPlay);
    EndEdit(*menu->_targets[1], kGone);
    EndEdit(*menu->_targets[2], kHidden);
    EXPECT_EQ(SavedPaths(), (std::vector<std::string>{kPlay, kGone, kHidden}));
    EXPECT_EQ(step->TargetPaths(), SavedPaths());
    EXPECT_EQ(menu->_targets[0]->_targetStatusLabel->text(), "Target found");
    EXPECT_EQ(menu->_targets[1]->_targetStatusLabel->text(), "Target not found");

    // The second row's own delete button.
    const Engine::Ref<UITargetElement> second = menu->_targets[1];
    // Removing index 1 moves the third path up to index 1, and rows and file must close the gap in
    // the same way.
    Click(*second, "DeleteBtn");
    EXPECT_EQ(SavedPaths(), (std::vector<std::string>{kPlay, kHidden}));
    EXPECT_EQ(RowPaths(), SavedPaths());
    TestSupport::Step();
    EXPECT_FALSE(second);
    ExpectListOrder();

    // A cleared path is refused by name and no longer marked found; the step still takes it.
    EndEdit(*menu->_targets[0], "");
    EXPECT_TRUE(log->ContainsSubstring("Target path cannot be empty!"));
    EXPECT_EQ(menu->_targets[0]->_targetStatusLabel->text(), "Target not found");
    EXPECT_EQ(menu->_targets[0]->_targetStatusImage->color(), menu->_targets[0]->_targetNotFoundColor);
    // The empty entry keeps its place, so the other row's index still matches its path.
    EXPECT_EQ(SavedPaths(), (std::vector<std::string>{"", kHidden}));
}

TEST_F(LegacyTargetsMenuTest, APreviewShowsAnActiveCopyAtTheTargetsDrawnSizeCentredAndFitted) {
    // This order fixes the row numbers used in the cases below, and row 3 is the missing target.
    step->SetTargetPaths({kHidden, kPlay, kWide, kGone});
    menu->Open(*step);
    const GameObject& area = *preview->_targetViewRoot;
    ASSERT_FALSE(area.activeSelf());
    const Vector2 room = DrawnSize(area);

    struct Case {
        int row;
        const GameObject* target;
    };
    Engine::Ref<GameObject> before;
    for (const Case& c : {Case{0, hidden}, Case{1, play}, Case{2, wide}}) {
        Click(*menu->_targets[static_cast<std::size_t>(c.row)], "ViewBtn");
        TestSupport::Step();
        // On the first round the reference is still empty; later it is the previous copy, which
        // must be gone.
        EXPECT_FALSE(before) << "the copy shown before stays";
        ASSERT_TRUE(area.activeSelf());
        ASSERT_TRUE(preview->_selectedTarget);
        const GameObject& copy = *preview->_selectedTarget;
        before = preview->_selectedTarget;
        EXPECT_EQ(copy.transform().parent(), &area.transform());
        EXPECT_TRUE(copy.activeSelf());
        // Anchors at a single point keep the copy's size independent of the area, so the stretched
        // button stays 580 by 80 instead of following its new parent.
        EXPECT_EQ(copy.transform().anchorMin(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(copy.transform().anchorMax(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(copy.transform().pivot(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(copy.transform().anchoredPosition(), Vector2(0, 0));
        const Vector2 drawn = DrawnSize(copy), original = DrawnSize(*c.target);
        EXPECT_GT(drawn.x, 0);
        // Not faded as the target's group fades it.
        const auto* group = copy.GetComponent<Engine::UI::CanvasGroup>();
        EXPECT_TRUE(!group || group->alpha() == 1);
        if (c.target == wide) {
            EXPECT_LE(drawn.x, room.x + 0.01f);
            EXPECT_LE(drawn.y, room.y + 0.01f);
            EXPECT_NEAR(drawn.x / drawn.y, original.x / original.y, 0.01f);
        } else {
            EXPECT_NEAR(drawn.x, original.x, 0.01f);
            EXPECT_NEAR(drawn.y, original.y, 0.01f);
        }
    }
    // Activating the copy must leave the target itself switched off.
    EXPECT_FALSE(hidden->activeSelf());

    // A missing target is named in the log and the area hides; closing the preview takes the copy away.
    Click(*menu->_targets[3], "ViewBtn");
    TestSupport::Step();
    EXPECT_TRUE(log->ContainsSubstring("View Target cannot be found! Check Target path."));
    EXPECT_FALSE(area.activeSelf());
    EXPECT_FALSE(before);
    menu->_targets[0]->ViewTarget();
    before = preview->_selectedTarget;
    ASSERT_TRUE(before);
    preview->ClosePreviewPanel();
    TestSupport::Step();
    EXPECT_FALSE(before);
    EXPECT_FALSE(area.activeSelf());
}

TEST_F(LegacyTargetsMenuTest, TheMenuSlidesInFromPastTheRightEdgeAndBack) {
    const float closed = menu->_closedXPos;
    ASSERT_GE(closed, RectTransformUtility::GetRect(panel->transform()).width);
    const Engine::Transform& rect = menu->transform();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, closed);
    EXPECT_GE(RectTransformUtility::ScreenRect(rect).x,
              RectTransformUtility::ScreenRect(panel->transform()).xMax());

    menu->Open(*step);
    // Two steps of 0.05 s make 0.1 s, when the slide must still be under way; four more make 0.3
    // s, when it must have ended.
    TestSupport::Step(0.05f, 2);
    EXPECT_GT(rect.anchoredPosition().x, 0);
    EXPECT_LT(rect.anchoredPosition().x, closed);
    TestSupport::Step(0.05f, 4);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, menu->_openXPos);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0);

    // Closing half way open goes back from where it is.
    menu->Close();
    TestSupport::Step(0.05f, 2);
    // Reopened after 0.1 s of closing, so the new slide takes over from an unfinished one and must
    // still end at the open position within 0.25 s.
    menu->Open(*step);
    TestSupport::Step(0.05f, 5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, menu->_openXPos);
    menu->Close();
    TestSupport::Step(0.05f, 5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, closed);
}
