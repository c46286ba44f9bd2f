/*
 * Checks the preference store together with the file behind it. Set calls change values in memory,
 * Save() writes them out, and Reload() plays the part of a restart, so a value read after it has
 * come from the file. Every test works in its own temporary data folder, and creating a TempDir is
 * enough to point the store there.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using Engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public TestSupport::EngineTest {
protected:
    std::filesystem::path PrefsFile() const { return dir / PlayerPrefs::kFileName; }

    TestSupport::TempDir dir;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartOfTheStore) {
    PlayerPrefs::SetInt("PlayerPrefs.MuteMusic", 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("Qantri_lastLanguage", "RU");
    PlayerPrefs::SetString("имя", "Ёжик");
    PlayerPrefs::Save();

    // Without the reload, the reads below could be answered from memory and would prove nothing
    // about the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefs.MuteMusic"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Qantri_lastLanguage"), "RU");
    EXPECT_EQ(PlayerPrefs::GetString("имя"), "Ёжик");
    // A finished save may not leave its temporary file behind.
    EXPECT_FALSE(Engine::Files::Exists(Engine::Files::TempPath(PrefsFile())));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestartButQuitSaves) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));

    PlayerPrefs::SetInt("b", 2);
    // No Save() is called here; quitting has to write the pending change itself.
    Engine::Application::Quit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndForValuesOfAnotherKind) {
    PlayerPrefs::SetString("text", "5");
    PlayerPrefs::SetFloat("real", 1.0f);
    PlayerPrefs::SetInt("whole", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();  // the kinds survive the file too

    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    // Kinds are not converted, not even between numbers: a stored 1.0 does not answer GetInt, nor
    // a stored 3 GetFloat. A key has to be read with the kind it was set with.
    EXPECT_EQ(PlayerPrefs::GetInt("real", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("real"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("whole", "dflt"), "dflt");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersist) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    PlayerPrefs::DeleteKey("drop");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

TEST_F(PlayerPrefsTest, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The cut-off file is put in place before the store is first asked for a key, because that
    // first request is what loads it.
    ASSERT_TRUE(Engine::Files::DurableReplace(PrefsFile(), Engine::AsBytes("{\"a\":1,")));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log->ContainsSubstring("Broken preferences file"));
    auto bad = PrefsFile();
    // Appends to the file name itself; the / operator would make a child path.
    bad += ".bad";
    EXPECT_EQ(Engine::Files::ReadText(bad), "{\"a\":1,");

    // After the broken file is set aside, saving and loading must work as usual.
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
}

TEST_F(PlayerPrefsTest, EachDataFolderHasItsOwnStore) {
    PlayerPrefs::SetInt("install", 1);
    PlayerPrefs::Save();
    {
        // From here the store belongs to the other folder, so the value saved before is not
        // visible.
        TestSupport::TempDir other;
        EXPECT_FALSE(PlayerPrefs::HasKey("install"));
        PlayerPrefs::SetInt("install", 2);
        PlayerPrefs::Save();
    }
    // The path is set back by hand, and the value must be 1, not the 2 saved in the other folder.
    Engine::Application::SetPersistentDataPath(dir.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("install"), 1);
}

}  // namespace
