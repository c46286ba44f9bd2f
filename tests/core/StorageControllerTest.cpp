/*
 * Drives the storage controller against real files in the fixture's data folder and checks what
 * ends up on disk, in the preferences and in the log. A save travels from blocks in memory to
 * JSON, through the cipher to Base64 text, and back on the next start, which a test plays by
 * building another controller. SaveGenerationsTest damages the stored generations and follows the
 * fallback, while BundleListTest takes the server's list of asset bundles up to its registration
 * with the loader. Settings and preferences are global and the log keeps growing, so tests set or
 * clear them just before the step they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Modules.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/modules/GameModule.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/StringCipher.h"
#include "core/player_data/UserData.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Bytes.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "island/BuildingData.h"
#include "island/CharacterData.h"
#include "online/GameServer.h"
#include "story/QuestData.h"
#include "support/StorageFixture.h"

namespace {

using Engine::Files;
using Engine::PlayerPrefs;

// The shipped settings give 5 hearts and start balances of 5 runes and 300 coins; the fake clock starts at
// 1'700'000'000. A new StorageController over the same data folder is the next start of the game.
class StorageControllerTest : public StorageFixture {
protected:
    std::filesystem::path SaveFile() const { return *dataFolder / StorageController::SAVE_FILENAME; }
    std::filesystem::path CopyFile() const { return *dataFolder / StorageController::SAVE_FILENAME_COPY; }

    static std::string Text(const std::filesystem::path& path) {
        return Files::ReadText(path).value_or("<none>");
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // with the old file.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        ASSERT_TRUE(Files::DurableReplace(path, Engine::AsBytes(text)));
    }

    // The JSON text inside the save file.
    std::string FileJson() const {
        // Text that does not decipher becomes "<unreadable>", so a comparison fails with a
        // readable message instead of dereferencing an empty optional.
        return StringCipher::Decrypt(Text(SaveFile()), *Constants::PP()).value_or("<unreadable>");
    }
    // A stored save file is standard Base64 text.
    void ExpectBase64File() const {
        const std::string text = Text(SaveFile());
        EXPECT_EQ(text.size() % 4, 0u);
        // The lower bound matters where char is signed: a byte of 0x80 or above is then negative
        // and would pass a check against 0x7f alone.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7f; }));
        EXPECT_TRUE(Engine::Crypto::Base64Decode(text));
    }
};

TEST_F(StorageControllerTest, FirstStartMakesAppliesAndWritesANewSave) {
    StorageController storage;
    EXPECT_FALSE(storage.SaveExists());

    // The first access does the work: it finds no file, makes the save, applies it and writes it.
    // SaveExists is false before this call and true after it.
    ProgressData* progress = storage.Progress();
    EXPECT_EQ(progress->BubblesLevel, 1);
    EXPECT_EQ(progress->Hearts, 5);
    EXPECT_EQ(progress->LastSaveDate(), 1'700'000'000);
    EXPECT_EQ(progress->Coins(), 300);  // applied: the balances are seeded
    EXPECT_TRUE(progress->HasCurrency(SoftCurrencyType::Coins));

    ASSERT_TRUE(storage.SaveExists());
    ExpectBase64File();
    // Memory and file agree here although Coins() already gives 300: the balances are kept apart
    // from the serialized Currencys list, which stays empty until a later update copies them into
    // it.
    EXPECT_EQ(FileJson(), storage.LocalSaves()->ToString());
    EXPECT_NE(FileJson().find("\"Currencys\":[]"), std::string::npos);  // updated before it was applied
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    clock->AdvanceSeconds(90);
    storage.SaveAll();
    EXPECT_EQ(storage.GetLastSessionTime(), 1'700'000'090);
    // SaveAll has now copied the balances into the list: type 0 is Runes with 5 and type 1 is
    // Coins with 300.
    EXPECT_NE(FileJson().find("\"Currencys\":[{\"type\":0,\"value\":5},{\"type\":1,\"value\":300}]"),
              std::string::npos);
    EXPECT_EQ(FileJson(), storage.LocalSaves()->ToString());
}

TEST_F(StorageControllerTest, WriteThenReadGivesTheSameJson) {
    SaveUserData save;
    save.Block<ProgressData>().BubblesLevel = 57;
    save.Block<ProgressData>().Hearts = 2;
    // The list is filled by hand because no controller is involved that would copy balances into
    // it before the write.
    save.Block<ProgressData>().Currencys = {{SoftCurrencyType::Runes, 7}, {SoftCurrencyType::Coins, 1250}};
    save.Block<QuestData>().quests = {{"L1D1Q1_Start", 3}, {"L1D2Q1_Bridge", 2}};
    save.Block<BuildingData>().buildings = {{"Mill", 2, {1, 2}}};
    // 1.5 and -2.25 are exact in binary but 0.1 is not, so the comparison below also shows that a
    // rounded float is written the same way after being read.
    save.Block<CharacterData>() =
        CharacterData({{"Olaf", "OlafPrefab", true, {1.5f, -2.25f, 0.1f}, {0, 90, 0}, "walk", ""}});
    // Cyrillic letters, quotes and a line break in one value check both the UTF-8 path and the
    // JSON escapes.
    save.Block<UserData>().userInputs = {{"name", "Бьорн \"Ironside\"\n"}};
    LocalStorage writer;
    ASSERT_TRUE(writer.WriteLocalSaves(save));
    ExpectBase64File();

    // Must be set before the read, since the block takes its LastSaveDate from this preference and
    // not from the save file.
    PlayerPrefs::SetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE, "1699990000");
    LocalStorage reader;
    reader.ReadLocalSaves();
    ASSERT_TRUE(reader.CachedUserProgress());
    EXPECT_EQ(reader.CachedUserProgress()->ToString(), save.ToString());
    ProgressData& read = reader.CachedUserProgress()->Block<ProgressData>();
    EXPECT_EQ(read.LastSaveDate(), 1'699'990'000);
    EXPECT_EQ(read.Coins(), 1250);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(StorageControllerTest, LastSaveDatePreference) {
    LocalStorage storage;
    EXPECT_EQ(storage.GetLastSaveDate(), -1);  // absent
    // The whole text has to be one integer: "12x" and "1.5" give -1, not 12 or 1. A sign is
    // accepted, so "-5" comes back as -5.
    const struct {
        const char* stored;
        std::int64_t date;
    } cases[] = {{"1699990000", 1'699'990'000}, {"-5", -5}, {"", -1}, {"12x", -1}, {"1.5", -1}, {"date", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE, c.stored);
        EXPECT_EQ(storage.GetLastSaveDate(), c.date);
    }

    StorageController controller;
    // The explicit std::int64_t picks the overload for numbers; the std::string_view one below
    // keeps its text unchanged, even when GetLastSaveDate cannot turn it into a number.
    controller.SetLastSaveDate(std::int64_t{1'700'000'123});
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE), "1700000123");
    controller.SetLastSaveDate(std::string_view("2023-11-14 22:13:20"));  // stored as the server sent it
    EXPECT_EQ(PlayerPrefs::GetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE), "2023-11-14 22:13:20");
    EXPECT_EQ(storage.GetLastSaveDate(), -1);
}

// A player at level 7 with coins and quests, saved twice: both generations hold the progress.
class SaveGenerationsTest : public StorageControllerTest {
protected:
    // Progress() writes a fresh level 1 save, the first SaveAll puts level 7 in its place and
    // moves level 1 to the previous generation, and the second SaveAll pushes level 1 out. One
    // SaveAll would leave the fallback without the progress.
    void SetUp() override {
        StorageControllerTest::SetUp();
        StorageController storage;
        ProgressData* progress = storage.Progress();
        progress->BubblesLevel = 7;
        progress->SetCurrency(1234, SoftCurrencyType::Coins);
        storage.LocalSaves()->Block<QuestData>().quests = {{"L1D1Q1_Start", 3}, {"L1D2Q1_Bridge", 2}};
        storage.SaveAll();
        clock->AdvanceSeconds(60);
        storage.SaveAll();
        good = Text(SaveFile());
        // ExpectOneLine counts every error in the log, so the tests have to start from an empty
        // one.
        log->Clear();
    }

    std::filesystem::path PreviousFile() const {
        return *dataFolder / StorageController::SAVE_FILENAME_PREVIOUS;
    }
    std::filesystem::path PreviousCopyFile() const {
        return *dataFolder / StorageController::SAVE_FILENAME_PREVIOUS_COPY;
    }

    static void ExpectProgressOfLevel7(StorageController& storage) {
        EXPECT_EQ(storage.Progress()->BubblesLevel, 7);
        EXPECT_EQ(storage.Progress()->Coins(), 1234);
        // The size is asserted first because the next line indexes the second quest.
        ASSERT_EQ(storage.LocalSaves()->Block<QuestData>().quests.size(), 2u);
        EXPECT_EQ(storage.LocalSaves()->Block<QuestData>().quests[1].Name, "L1D2Q1_Bridge");
    }
    // The one error line: the failed files with why (never a value), then what was read instead.
    void ExpectOneLine(const std::string& pattern) const {
        // The count is asserted before front() is used, which is undefined on an empty list.
        // regex_match has to cover the whole message, so any additional text, such as part of a
        // save, fails the test.
        ASSERT_EQ(log->Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(std::regex_match(log->Messages().front(), std::regex(pattern)))
            << log->Messages().front();
    }

    std::string good;  // the text of either generation
};

// The ways a file is damaged at rest; each leaves a file that does not read.
std::vector<std::pair<std::string, std::string>> DamagedFiles(const std::string& good) {
    // Works on a copy of the good text and changes the lowest bit of one character, so the length
    // stays the same.
    const auto flipped = [&good](std::size_t at) {
        std::string text = good;
        text[at] = static_cast<char>(text[at] ^ 0x01);
        return text;
    };
    // A valid save in its own right: as plain JSON it fails for want of encryption, and enciphered
    // below it fails only because the pass phrase and vector differ.
    SaveUserData other;
    other.Block<ProgressData>().BubblesLevel = 7;
    const Engine::AesIv otherIv = {'f', 'e', 'd', 'c', 'b', 'a', '9', '8',
                                   '7', '6', '5', '4', '3', '2', '1', '0'};
    const auto otherCipher = Engine::Crypto::Aes256CbcEncrypt(
        Engine::AsBytes(other.ToString()), Engine::Crypto::DerivePbkdf1Sha1Key("otherpassphrase2"), otherIv);
    // The cut to a third is rounded down to a multiple of four, for example 400 / 3 / 4 * 4 = 132,
    // so its length still suits Base64 and the fault must be found later; the cut by 24 keeps that
    // property too, while the cut by one breaks it. Base64 ends in at most two padding characters,
    // so size() - 3 hits a data character.
    return {
        {"cut to one byte", good.substr(0, 1)},
        {"cut to a third", good.substr(0, good.size() / 3 / 4 * 4)},
        {"cut by 24 characters", good.substr(0, good.size() - 24)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"bit flipped at the start", flipped(0)},
        {"bit flipped in the middle", flipped(good.size() / 2)},
        {"bit flipped at the end", flipped(good.size() - 3)},
        {"zero-filled", std::string(good.size(), '\0')},
        {"empty", ""},
        {"other bytes", "\x89PNG\r\n\x1a\n not a save at all"},
        {"plain JSON", other.ToString()},
        {"other keys", Engine::Crypto::Base64Encode(*otherCipher)},
    };
}

TEST_F(SaveGenerationsTest, DamagedSaveFileFallsBackToThePreviousGeneration) {
    for (const auto& [what, damaged] : DamagedFiles(good)) {
        SCOPED_TRACE(what);
        // Each pass rebuilds both generations, so no case depends on what the start before it
        // wrote.
        Write(SaveFile(), damaged);
        Write(PreviousFile(), good);
        // An existing copy is never replaced, so without this the second pass would find the
        // damage of the first. In the first pass there is no copy yet, and the assert needs Delete
        // to report success for an absent file as well.
        ASSERT_TRUE(Files::Delete(CopyFile()));
        log->Clear();

        StorageController storage;
        ExpectProgressOfLevel7(storage);
        // The reason depends on how far the damaged text gets: an empty file, a failed decipher,
        // text that is no JSON, or JSON that is no save. The pattern accepts each of them but
        // fixes the file names.
        ExpectOneLine(
            R"(Cant decrypt saves! data\.json (is empty|does not decipher|is not JSON|is not a save); )"
            R"(reading data_previous\.json)");
        EXPECT_EQ(Text(CopyFile()), damaged);
        EXPECT_FALSE(Files::Exists(PreviousCopyFile()));
    }
}

// The damaged file is not kept as a generation: the next write replaces it and leaves the good one, the one
// after keeps the first; a later damage never replaces the first damaged copy.
TEST_F(SaveGenerationsTest, WritesAfterAFallbackKeepOnlyGoodGenerations) {
    // The generations then run, as save file and previous: damaged and 7, after the first SaveAll
    // 8 and 7, after the second 9 and 8. Damaging the save file again therefore brings back 8, not
    // 9.
    Write(SaveFile(), "first damage");
    const std::string previous = Text(PreviousFile());
    {
        StorageController storage;
        ExpectProgressOfLevel7(storage);
        storage.Progress()->BubblesLevel = 8;
        storage.SaveAll();
        EXPECT_EQ(Text(PreviousFile()), previous);
        EXPECT_NE(FileJson().find("\"BubblesLevel\":8"), std::string::npos);
        storage.Progress()->BubblesLevel = 9;
        storage.SaveAll();
        // ReadSave parses a file's text directly, so the previous generation can be inspected
        // without starting a controller that would read the newer one.
        const auto kept = LocalStorage::ReadSave(Text(PreviousFile()));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Block<ProgressData>().BubblesLevel, 8);
    }
    Write(SaveFile(), "second damage");
    log->Clear();
    StorageController restarted;
    EXPECT_EQ(restarted.Progress()->BubblesLevel, 8);
    ExpectOneLine(R"(Cant decrypt saves! data\.json does not decipher; reading data_previous\.json)");
    // The copy still holds the first damage, although the save file was damaged again before this
    // start.
    EXPECT_EQ(Text(CopyFile()), "first damage");
}

// An absent save file counts as an error only because a previous generation exists; a first start
// with neither file logs nothing. There are no damaged bytes to keep, so no copy appears.
TEST_F(SaveGenerationsTest, MissingSaveFileReadsThePreviousGeneration) {
    ASSERT_TRUE(Files::Delete(SaveFile()));  // as a crash leaves it where links are not supported
    StorageController storage;
    ExpectProgressOfLevel7(storage);
    ExpectOneLine(R"(Cant decrypt saves! data\.json is missing; reading data_previous\.json)");
    EXPECT_FALSE(Files::Exists(CopyFile()));
}

TEST_F(SaveGenerationsTest, BothGenerationsDamagedStartANewSaveAndKeepBoth) {
    // Forty characters decode to 30 bytes, which is valid Base64 but not a whole number of 16-byte
    // AES blocks, hence "does not decipher".
    Write(SaveFile(), good.substr(0, 40));
    Write(PreviousFile(), "");
    StorageController storage;
    EXPECT_EQ(storage.Progress()->BubblesLevel, 1);
    EXPECT_EQ(storage.Progress()->Coins(), 300);
    ExpectOneLine(R"(Cant decrypt saves! data\.json does not decipher, data_previous\.json is empty; )"
                  R"(starting a new save)");
    EXPECT_EQ(Text(CopyFile()), good.substr(0, 40));
    EXPECT_EQ(Text(PreviousCopyFile()), "");
    ExpectBase64File();
    EXPECT_EQ(FileJson(), storage.LocalSaves()->ToString());

    log->Clear();
    // The new save was written during the failed start, so the next start reads it back and does
    // not report the old damage again.
    StorageController nextStart;
    EXPECT_EQ(nextStart.LocalSaves()->ToString(), storage.LocalSaves()->ToString());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(StorageControllerTest, UnreadableFileIsMovedAsideWhenItCannotBeCopied) {
    Write(SaveFile(), "not a save");
    // Armed after Write, so that the controller's copy attempt uses it up and the later steps go
    // through. Were the file neither copied nor moved, writing the new save would destroy the only
    // damaged bytes.
    Files::SimulateCrashBeforeNextRename();  // the copy fails, as on a full disk
    StorageController storage;
    EXPECT_EQ(storage.Progress()->BubblesLevel, 1);
    EXPECT_EQ(Text(CopyFile()), "not a save");
    ExpectBase64File();
    EXPECT_EQ(FileJson(), storage.LocalSaves()->ToString());
}

TEST_F(StorageControllerTest, CrashDuringAWriteLeavesThePreviousSaveReadable) {
    {
        StorageController storage;
        storage.Progress()->BubblesLevel = 7;
        storage.SaveAll();
        storage.Progress()->BubblesLevel = 8;
        // Only the write of level 8 is interrupted. SaveAll logs the failure and returns, and the
        // save file still holds level 7.
        Files::SimulateCrashBeforeNextRename();
        storage.SaveAll();
        EXPECT_TRUE(log->ContainsSubstring("Simulated crash"));
    }
    log->Clear();
    StorageController restarted;
    EXPECT_EQ(restarted.Progress()->BubblesLevel, 7);
    // No error means level 7 came from the save file itself and not from a fallback, which would
    // have logged a line.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_FALSE(Files::Exists(CopyFile()));

    restarted.Progress()->BubblesLevel = 9;
    restarted.SaveAll();
    EXPECT_NE(FileJson().find("\"BubblesLevel\":9"), std::string::npos);
    // The next successful write must leave no temporary file behind, even after an interrupted
    // one.
    EXPECT_FALSE(Files::Exists(Files::TempPath(SaveFile())));
}

TEST_F(StorageControllerTest, ForcedSaveInstallsAppliesAndWritesTheSave) {
    StorageController storage;
    // Kept on purpose across ForcedSave, to check below that replacing the save does not free its
    // blocks.
    ProgressData* old = storage.Progress();
    old->BubblesLevel = 3;

    auto server = std::make_unique<SaveUserData>();
    server->Block<ProgressData>().BubblesLevel = 42;
    server->Block<ProgressData>().Currencys = {{SoftCurrencyType::Coins, 999}};
    // Ownership moves to the storage and the unique_ptr is null afterwards, so the new blocks are
    // reached through Progress().
    storage.ForcedSave(std::move(server));

    EXPECT_EQ(storage.Progress()->BubblesLevel, 42);
    EXPECT_TRUE(storage.Progress()->HasCurrency(SoftCurrencyType::Coins));
    // 999 comes from the list in the given save, not from the start balance of 300, so the save
    // was applied and not only stored.
    EXPECT_EQ(storage.Progress()->Coins(), 999);
    EXPECT_EQ(old->BubblesLevel, 3);  // a block of the replaced save stays valid for whoever holds it
    EXPECT_EQ(FileJson(), storage.LocalSaves()->ToString());
}

TEST_F(StorageControllerTest, SaveAllFlushesThePreferencesThroughTheSessionTracker) {
    StorageController storage;
    GameServer server(nullptr, &storage);
    storage.SetGameServer(&server);
    storage.SetGameId("player-1");
    storage.SaveAll();
    // Drops the values in memory and reads the stored ones again. Without it the lookup would
    // succeed even if SaveAll had flushed nothing.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("game_id"), "player-1");
}

// A block that counts the updates of every save it is in.
struct CountedBlock : BaseData {
    // Static, because the registry creates the blocks and the test holds no pointer to them; the
    // count therefore covers all instances and has to be reset before measuring.
    static inline int updates = 0;
    int unused = 0;
    void Update() override { ++updates; }
    ENGINE_JSON_FIELDS(unused)
};

class CountedBlockModule : public GameModule {
public:
    std::string_view Name() const override { return "counted"; }
    void RegisterSaveBlocks(SaveBlockRegistry& blocks) override {
        // The kUpdate flag is what enters the block for Update calls.
        blocks.Add<CountedBlock>("countedBlock", SaveBlockRegistry::kUpdate);
    }
};

TEST_F(StorageControllerTest, SaveAllRunsEachBlocksUpdateOnce) {
    auto modules = Game::Modules();
    // Added to the game's own modules rather than replacing them, so the usual blocks stay
    // registered. Install comes before the controller, whose save is built from the registered
    // blocks.
    modules.push_back(std::make_unique<CountedBlockModule>());
    GameModule::Install(std::move(modules));
    StorageController storage;
    // Forces the new save to be made now. That already runs an update, so the counter is set to
    // zero after it and then counts SaveAll alone.
    storage.LocalSaves();
    CountedBlock::updates = 0;
    storage.SaveAll();
    EXPECT_EQ(CountedBlock::updates, 1);
}

TEST_F(StorageControllerTest, AccountPreferencesAreCachedAndKeyedByEnvironment) {
    StorageController storage;
    storage.SetGameId("id-1");
    PlayerPrefs::SetString("game_id", "changed");
    EXPECT_EQ(storage.GameId(), "id-1");  // cached: the preference is not read again
    storage.SetGameId("");
    PlayerPrefs::SetString("game_id", "stored");
    EXPECT_EQ(storage.GameId(), "stored");  // an empty id reads the preference again

    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const struct {
        GeneralSettings::Environment environment;
        const char* prefix;
    } cases[] = {{GeneralSettings::Environment::Development, ""},
                 {GeneralSettings::Environment::Production, "p_"},
                 {GeneralSettings::Environment::Office, "of_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        settings.environment = c.environment;
        const std::string prefix = c.prefix;
        // Needs a new controller in each pass: one that had cached an id would return it without
        // looking under the next environment's key.
        StorageController fresh;
        fresh.SetGameToken("token");
        EXPECT_EQ(PlayerPrefs::GetString(prefix + "game_token"), "token");
        PlayerPrefs::SetString(prefix + "game_id", "id" + prefix);
        EXPECT_EQ(fresh.GameId(), "id" + prefix);
        // An empty result is not cached, so the value stored on the next line is seen by the same
        // controller.
        EXPECT_EQ(fresh.FakeDeviceID(), "");
        PlayerPrefs::SetString(prefix + "fake_device_id", "device" + prefix);
        EXPECT_EQ(fresh.FakeDeviceID(), "device" + prefix);
    }
}

// The bundle list registers with the asset bundle loader handed to the storage.
class BundleListTest : public StorageControllerTest {
protected:
    void SetUp() override {
        StorageControllerTest::SetUp();
        GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
        settings.majorBundleVersion = GeneralSettings::MajorBundleVersion::Dev;
        // M goes into the list's file name, the gv2 part of the bundle path and the full version,
        // which is M * 100000 plus the bundle's version: version 7 gives 200007.
        settings.bundleVersion = 0;  // M = 2
        settings._debugMode = false;
        loader = std::make_unique<AssetBundlesLoader>();
        storage = std::make_unique<StorageController>();
        storage->SetAssetBundlesLoader(loader.get());
        log->Clear();
    }
    void TearDown() override {
        // The storage holds a plain pointer to the loader, so it goes first.
        storage.reset();
        loader.reset();
        StorageControllerTest::TearDown();
    }
    std::filesystem::path ListFile() const { return *dataFolder / "bundles_2.json"; }

    std::unique_ptr<AssetBundlesLoader> loader;
    std::unique_ptr<StorageController> storage;
};

TEST_F(BundleListTest, ListIsStoredAsReceivedAndRegistersEveryBundle) {
    // An entry is either a bare version or an object with version v and file size fs. Thus audio
    // gets version 3, size 52100 and full version 200003, while a bare number leaves the size at
    // 0. Version 0 is valid.
    const std::string list =
        R"({"data":{"uibundle":7,"audio":{"v":3,"fs":52100},"settings":0,"commonresources":1,"characters":1}})";
    ASSERT_TRUE(storage->ProcessBundleList(Engine::AsBytes(list)));
    EXPECT_EQ(Text(ListFile()), list);
    // Storing the list and registering it are separate steps; the parameters checked below are
    // there only after this read.
    ASSERT_TRUE(storage->ReadBundlesJson());

    const std::string base = ConstantsNetwork::GetBaseURL() + "v2-bundles/android/gv2/";
    const struct {
        const char* name;
        int version;
        int size;
        int fullVersion;
    } cases[] = {{"uibundle", 7, 0, 200007}, {"audio", 3, 52100, 200003}, {"settings", 0, 0, 200000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BundleParams& params = loader->GetServerBundleParams(c.name);
        EXPECT_EQ(params.name, c.name);
        EXPECT_EQ(params.fileName, base + "v" + std::to_string(c.version) + "/" + c.name + ".bundle");
        EXPECT_EQ(params.version, c.version);
        EXPECT_EQ(params.filesize, c.size);
        EXPECT_EQ(params.crc, "");
        EXPECT_EQ(params.fullVersion, c.fullVersion);
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // A download that brought nothing keeps the stored list; debug mode logs the length.
    BuiltInSettings::GetGeneralSettings().serverDebugMode = true;
    storage->ProcessBundleList({});
    EXPECT_TRUE(log->Contains("bytes.Length: 0"));
    EXPECT_EQ(Text(ListFile()), list);
}

// A list the start cannot use (it lacks a bundle every start loads, or its version does not fit) is logged
// and leaves the stored list in place.
TEST_F(BundleListTest, UnusableListsAreNotStored) {
    const std::string stored =
        R"({"data":{"uibundle":1,"audio":1,"settings":1,"commonresources":1,"characters":1}})";
    ASSERT_TRUE(storage->ProcessBundleList(Engine::AsBytes(stored)));
    // The last case lists "settings", but 2147483647 + 200000 does not fit an int, so the bundle
    // is left out and then counts as not listed. A null error means only the common message is
    // checked.
    const struct {
        const char* reply;
        const char* error;
    } cases[] = {
        {"<html>busy</html>", nullptr},  // the parser's own message
        {R"({"data":{}})", R"(it does not list the bundle "commonresources")"},
        {R"({"data":{"uibundle":1,"audio":1,"commonresources":1,"characters":1}})",
         R"(it does not list the bundle "settings")"},
        {R"({"data":{"uibundle":1,"audio":1,"settings":2147483647,"commonresources":1,"characters":1}})",
         R"(it does not list the bundle "settings")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        log->Clear();
        EXPECT_FALSE(storage->ProcessBundleList(Engine::AsBytes(std::string(c.reply))));
        EXPECT_TRUE(log->ContainsSubstring("The server's reply is not a usable bundle list "));
        if (c.error) {
            EXPECT_TRUE(log->ContainsSubstring(c.error));
        }
        EXPECT_TRUE(log->ContainsSubstring("; the stored list is used"));
        EXPECT_EQ(Text(ListFile()), stored);
    }
}

TEST_F(BundleListTest, UnreadableListsFail) {
    EXPECT_FALSE(storage->ReadBundlesJson());
    EXPECT_TRUE(log->Contains("Bundles file not exists"));

    // False means no bundle was registered, which is not always an error: an empty "data" object
    // fails silently, while malformed text, a missing object and a list whose only version is out
    // of range are logged.
    const struct {
        const char* stored;
        const char* error;  // null: no error logged
    } cases[] = {
        {"{\"data\":", "Exception reading bundles json "},
        {"[1,2]", "Exception reading bundles json the list has no \"data\" object"},
        {R"({"version":1})", "Exception reading bundles json the list has no \"data\" object"},
        {R"({"data":[1,2]})", "Exception reading bundles json the list has no \"data\" object"},
        {R"({"data":{}})", nullptr},
        {R"({"data":{"huge":2147483647}})",
         "The bundle huge is left out: its version 2147483647 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        log->Clear();
        Write(ListFile(), c.stored);
        EXPECT_FALSE(storage->ReadBundlesJson());
        if (c.error)
            EXPECT_TRUE(log->ContainsSubstring(c.error));
        else
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    }
}

// A list wider than the cap is refused whole before it is parsed; a version whose cache version does not fit
// leaves only its own bundle out.
TEST_F(BundleListTest, OversizedListsAndVersionsAreRefused) {
    std::string wide = R"({"data":{"settings":1)";
    // Adds entries until the text passes the cap, and the closing braces make it valid JSON, so
    // its size is the only reason left to refuse it.
    for (int i = 0; wide.size() <= StorageController::kMaxBundleListBytes; ++i)
        wide += ",\"b" + std::to_string(i) + "\":1";
    wide += "}}";
    Write(ListFile(), wide);
    EXPECT_FALSE(storage->ReadBundlesJson());
    EXPECT_TRUE(log->ContainsSubstring("Exception reading bundles json the list is larger than 65536 bytes"));
    std::string error;
    EXPECT_FALSE(StorageController::ParseBundleList(wide, error));

    log->Clear();
    // The limit is 2147483647 - 200000 = 2147283647: "edge" reaches the largest int exactly and is
    // kept, "over" is one higher and is dropped. The read still succeeds because "edge" and
    // "audio" remain.
    Write(ListFile(), R"({"data":{"huge":2147483647,"edge":2147283647,"over":2147283648,"audio":3}})");
    ASSERT_TRUE(storage->ReadBundlesJson());
    EXPECT_EQ(loader->GetServerBundleParams("edge").fullVersion, 2147483647);
    EXPECT_EQ(loader->GetServerBundleParams("audio").fullVersion, 200003);
    for (const char* name : {"huge", "over"}) {
        SCOPED_TRACE(name);
        // A bundle that was left out is unknown to the loader, and asking for it throws instead of
        // returning empty parameters.
        EXPECT_THROW(loader->GetServerBundleParams(name), std::out_of_range);
        EXPECT_TRUE(log->ContainsSubstring(std::string("The bundle ") + name + " is left out"));
    }
}

}  // namespace
