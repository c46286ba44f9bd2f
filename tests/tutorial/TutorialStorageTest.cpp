/*
 * Checks the two sides of tutorial bookkeeping: finding a tutorial's text by its key, and
 * remembering which tutorials were started or completed. The loader test writes real .json files
 * to a temporary folder, loads them as text assets and hands them to the loader's lists. The saver
 * tests run on a started core, where completed keys sit in the progress data and started keys in
 * the player preferences, so the two lists are checked through different stores.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"
#include "support/StartedCoreFixture.h"
#include "support/TempDir.h"
#include "tutorial/TutorialStorage.h"

using FUE::TutorialLoaderImpl;
using FUE::TutorialSaverImpl;
using Keys = std::vector<std::string>;

namespace {

class TutorialLoaderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path is set by a static call, not on an object of this fixture, so TearDown has to
        // clear it again.
        Engine::Application::SetResourcesPath(folder.Path());
        loader = Engine::GameObject::Create("FUECanvas")->AddComponent<TutorialLoaderImpl>();
    }
    void TearDown() override {
        Engine::Application::SetResourcesPath({});
        EngineTest::TearDown();
    }
    std::shared_ptr<const Engine::TextAsset> Text(const std::string& path, const std::string& text) {
        // An output stream does not create missing folders, so they are made first. The stream
        // below is a temporary, closed at the end of its statement, so the text is on disk before
        // Load reads it.
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / (path + ".json")) << text;
        return Engine::Resources::Load<Engine::TextAsset>(path);
    }

    TestSupport::TempDir folder;
    TutorialLoaderImpl* loader = nullptr;
};

}  // namespace

TEST_F(TutorialLoaderTest, ListsAreSearchedIslandLevelsThenHintsAndHintsAreNotCounted) {
    loader->_metaTutorials = {Text("Meta/tutorial_2", "meta 2"), Text("Meta/tutorial_6", "meta 6")};
    loader->_coreTutorials = {Text("Core/tutorial_level_1", "core 1")};
    // "tutorial_2" is now in two lists; the lookup below must give the island's text, not this
    // one.
    loader->_cycleTutorials = {Text("Cycle/tutorial_2", "cycle 2"), Text("Cycle/hint", "hint")};
    EXPECT_EQ(loader->LoadJSONData("tutorial_2"), "meta 2");
    EXPECT_EQ(loader->LoadJSONData("tutorial_level_1"), "core 1");
    EXPECT_EQ(loader->LoadJSONData("hint"), "hint");
    // The beginning of a longer key is no match.
    EXPECT_EQ(loader->LoadJSONData("tutorial_"), std::nullopt);
    EXPECT_TRUE(log->Contains("Can't load json tutorial with key: tutorial_"));
    EXPECT_EQ(loader->GetAllTutorialKeys(), (Keys{"tutorial_2", "tutorial_6", "tutorial_level_1"}));
}

namespace {

class TutorialSaverTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only leaves that function; the macro makes this one
        // return too, before it uses a core that did not start.
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        saver = Engine::GameObject::Create("FUECanvas")->AddComponent<TutorialSaverImpl>();
    }
    std::string Started() const { return Engine::PlayerPrefs::GetString("startedFUE"); }

    TutorialSaverImpl* saver = nullptr;
};

}  // namespace

// Both lists are texts of keys each followed by a full stop; a key counts only as a whole key.
TEST_F(TutorialSaverTest, KeysCountWholeInBothLists) {
    progress->fueProgress = "tutorial_2.tutorial_6.";
    EXPECT_TRUE(saver->IsCompleted("tutorial_2"));
    EXPECT_FALSE(saver->IsCompleted("tutorial_"));
    EXPECT_FALSE(saver->IsCompleted("2"));  // the tail of a longer key
    EXPECT_EQ(saver->GetCompletedTutorials(), (Keys{"tutorial_2", "tutorial_6"}));
    saver->MarkAsComplete("tutorial_6");
    saver->MarkAsComplete("tutorial_");
    // "tutorial_6" was there already and is not added again, while "tutorial_" only begins other
    // keys and so is new.
    EXPECT_EQ(progress->fueProgress, "tutorial_2.tutorial_6.tutorial_.");

    saver->MarkAsStarted("tutorial_13");
    saver->MarkAsStarted("tutorial_3");
    saver->MarkAsStarted("tutorial_13");
    // Unlike the completed list, this one keeps repeats; the single removal of "tutorial_13" below
    // takes out both.
    EXPECT_EQ(Started(), "tutorial_13.tutorial_3.tutorial_13.");
    EXPECT_TRUE(saver->IsStarted("tutorial_3"));
    EXPECT_FALSE(saver->IsStarted("tutorial_1"));
    saver->RemoveStartedTutorial("tutorial_3");  // the longer keys keep their text
    EXPECT_EQ(Started(), "tutorial_13.tutorial_13.");
    saver->RemoveStartedTutorial("tutorial_13");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("startedFUE"));
    EXPECT_EQ(saver->GetStartedTutorials(), Keys{});
}

// The started list is in the preferences at once and survives a restart; the completed one goes with the
// save.
TEST_F(TutorialSaverTest, StartedIsWrittenAtOnceCompletedByTheNextSave) {
    saver->MarkAsStarted("tutorial_2");
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(saver->GetStartedTutorials(), Keys{"tutorial_2"});

    ForgetSaves();
    saver->MarkAsComplete("tutorial_2");
    EXPECT_EQ(progress->fueProgress, "tutorial_2.");
    EXPECT_FALSE(Saved());  // marking saves nothing by itself
    // Clearing, unlike marking, saves by itself.
    saver->ClearAllCompleted();
    EXPECT_EQ(progress->fueProgress, "");
    EXPECT_TRUE(Saved());
    saver->ClearAllStarted();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("startedFUE"));
}
