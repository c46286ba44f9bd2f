/*
 * Checks that a file is replaced as a whole by way of a temporary file and a rename, that the
 * replaced content can be kept as a second file, and that failures come back as results. Each test
 * has a folder of its own and can count its entries to show that nothing is left over. A simulated
 * crash is armed by one call and hits the next replace; the one after that works again.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/Files.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using Engine::AsBytes;
using Engine::Files;

namespace {

class FilesTest : public TestSupport::EngineTest {
protected:
    // Counts each entry in the folder, temporary files included, so a leftover shows up as a wrong
    // number.
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
    }

    TestSupport::TempDir dir;
};

TEST_F(FilesTest, ReadsBackWhatTheReplaceWroteAndLeavesNoTemporary) {
    const auto path = dir / "data.json";
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::ReadBytes(path).has_value());

    ASSERT_TRUE(Files::DurableReplace(path, AsBytes("first")));
    // The explicit length of 6 keeps the zero byte in the middle; code that treated the content as
    // a C string would stop after "sec".
    ASSERT_TRUE(Files::DurableReplace(path, AsBytes(std::string("sec\0nd", 6))));

    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path), std::string("sec\0nd", 6));
    EXPECT_EQ(Files::ReadBytes(path)->size(), 6u);
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(FilesTest, CrashBeforeRenameKeepsTheOldFileAndTheNextReplaceCleansUp) {
    const auto path = dir / "data.json";
    ASSERT_TRUE(Files::DurableReplace(path, AsBytes("old save")));

    Files::SimulateCrashBeforeNextRename();
    std::string error;
    EXPECT_FALSE(Files::DurableReplace(path, AsBytes("new save"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Files::ReadText(path), "old save");
    EXPECT_TRUE(Files::Exists(Files::TempPath(path)));  // what a crash leaves behind

    // The temporary file left above must not get in the way: this replace succeeds and it is gone
    // afterwards.
    ASSERT_TRUE(Files::DurableReplace(path, AsBytes("newer save")));
    EXPECT_EQ(Files::ReadText(path), "newer save");
    EXPECT_FALSE(Files::Exists(Files::TempPath(path)));
    EXPECT_EQ(FileCount(), 1u);
}

// Each replace keeps the content it replaces as the previous file, as two files (the target is never
// missing); a crash before the renames leaves both as they were, and a link a crash left is replaced.
TEST_F(FilesTest, ReplaceKeepingMakesTheReplacedContentThePreviousFile) {
    const auto path = dir / "data.json";
    const auto previous = dir / "data_previous.json";
    ASSERT_TRUE(Files::DurableReplaceKeeping(path, previous, AsBytes("first")));
    EXPECT_FALSE(Files::Exists(previous));  // nothing to keep yet
    ASSERT_TRUE(Files::DurableReplaceKeeping(path, previous, AsBytes("second")));
    // Puts a leftover at the temporary path of the previous file, which the next call has to
    // replace and not fail on.
    ASSERT_TRUE(Files::DurableReplace(Files::TempPath(previous), AsBytes("left by a crash")));
    ASSERT_TRUE(Files::DurableReplaceKeeping(path, previous, AsBytes("third")));
    EXPECT_EQ(Files::ReadText(path), "third");
    EXPECT_EQ(Files::ReadText(previous), "second");

    Files::SimulateCrashBeforeNextRename();
    std::string error;
    EXPECT_FALSE(Files::DurableReplaceKeeping(path, previous, AsBytes("fourth"), &error));
    EXPECT_EQ(Files::ReadText(path), "third");
    EXPECT_EQ(Files::ReadText(previous), "second");
    ASSERT_TRUE(Files::DurableReplaceKeeping(path, previous, AsBytes("fifth")));
    // "fourth" never became the current content, so the file kept here is "third".
    EXPECT_EQ(Files::ReadText(previous), "third");
    EXPECT_EQ(FileCount(), 2u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
    // The folder is not created on demand, so a replace below it fails.
    const auto missingFolder = dir / "no-such-folder" / "data.json";
    std::string error;
    EXPECT_FALSE(Files::DurableReplace(missingFolder, AsBytes("x"), &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);  // the caller took the error

    // Without a place to put the error, the failure goes to the log.
    EXPECT_FALSE(Files::DurableReplace(missingFolder, AsBytes("x")));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);

    EXPECT_FALSE(Files::ReadBytes(dir.Path()).has_value());  // a folder is not a file
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
}

TEST_F(FilesTest, DeleteRemovesTheFileAndAcceptsAMissingOne) {
    const auto path = dir / "gone.txt";
    ASSERT_TRUE(Files::DurableReplace(path, AsBytes("x")));
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    // True means that the file is not there, not that this call removed it.
    EXPECT_TRUE(Files::Delete(path));
}

}  // namespace
