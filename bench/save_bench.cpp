/*
 * Measures what storing the player's save costs from three sides: the whole SaveAll of the storage
 * controller, the in-memory work alone, and the durable replacement of the file alone. Each
 * benchmark fills the same made-up late-game save before its timed loop, so the results can be set
 * against each other. The SaveBenchEnvironment has to come first, since it installs the modules
 * and sets the folders the save code depends on. Declared first, it is also destroyed last, after
 * the objects that use its folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Modules.h"
#include "core/player_data/ABTestData.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/ShopData.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/StringCipher.h"
#include "core/player_data/UserData.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "island/BuildingData.h"
#include "island/CharacterData.h"
#include "story/QuestData.h"

namespace {

// The game's modules (their save blocks), the shipped built-in resources (settings and the save cipher's
// build settings) and a data folder of the benchmark's own, in memory (/dev/shm) unless asked for on disk
// (the temporary folder).
class SaveBenchEnvironment {
public:
    // Without a /dev/shm directory the in-memory request also lands in the temporary folder. The
    // process id keeps parallel runs apart, but inside one process the name is fixed, so two
    // environments on the same base must not be alive together.
    explicit SaveBenchEnvironment(bool onDisk = false)
        : folder_((onDisk || !std::filesystem::is_directory("/dev/shm")
                       ? std::filesystem::temp_directory_path()
                       : std::filesystem::path("/dev/shm")) /
                  ("norvanes_save_bench_" + std::to_string(::getpid()))) {
        GameModule::Install(Game::Modules());
        // Two parent_path() steps climb from this source file past its folder to the root that
        // holds content/resources; moving the file to another depth means changing their number.
        Engine::Application::SetResourcesPath(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                              "content" / "resources");
        Engine::Application::SetPersistentDataPath(folder_);
    }
    ~SaveBenchEnvironment() {
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        // The error_code form reports a filesystem failure instead of throwing; an exception
        // leaving a destructor would end the process.
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would own the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    SaveBenchEnvironment(const SaveBenchEnvironment&) = delete;
    SaveBenchEnvironment& operator=(const SaveBenchEnvironment&) = delete;

private:
    std::filesystem::path folder_;
};

// Adds no separator: Id("skin_", 3) is "skin_3", so the prefix brings its own underscore or space.
std::string Id(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// A late-game save with every block filled: level 480, 90 quests, 40 buildings, 30 characters, the shop,
// souvenirs, markets, drakkars, chests, achievements, inbox, inputs and a purchase history.
void FillLateGameSave(SaveUserData& save) {
    // Values come from literals and loop indexes, with no clock or random numbers, so each run
    // stores the same record. Lists filled by push_back would double on a second call with the
    // same save.
    ProgressData& p = save.Block<ProgressData>();
    p.BubblesLevel = 480;
    p.Hearts = 3;
    p.WaitingForNextHeart = true;
    p.NextHeartRecoveryTime = 1'700'001'800;
    p.LastAppVersion = "1.42.0";
    p.WinningStreak = 4;
    // Sixty steps, each closed by ";", make one string of 710 characters: ten of 11 and fifty of
    // 12.
    for (int i = 0; i < 60; ++i) p.fueProgress += Id("fue_step_", i) + ";";
    p.LatestAvailableQuestID = "L7D4Q3_Harbour";
    p.Currencys = {{SoftCurrencyType::Runes, 1'240}, {SoftCurrencyType::Coins, 86'315}};
    for (const auto& currency : p.Currencys) p.SetCurrency(currency.value, currency.type);
    p.Boosters = {3, 12, 7, 9};
    for (int i = 0; i < 12; ++i) p.rewardsList.push_back({i, "BoosterNorvanesBolt", 2 + i % 3});
    for (int i = 0; i < 60; ++i) p.ShopItems_Data.push_back({Id("skin_", i), i % 3, i % 4 != 0});
    for (int i = 1; i <= 7; ++i)
        p.DrakkarPacks_Data.push_back({i, 3 + i, 1'700'000'000 + 3'600 * i, i % 2 == 0, i % 5, true, i < 5});
    for (int i = 0; i < 40; ++i) p.SouvenirsItems_Data.push_back({Id("souvenir_", i), i % 3, true});
    for (int i = 1; i <= 8; ++i)
        p.MarketItems.push_back({i, 1 + i % 4, 40 * i, 1'700'086'400, i % 2 == 1, i < 4});
    for (int i = 0; i < 10; ++i) p.TowerOfLevels_Numbers.push_back(500 + 7 * i);
    p.indexes = {3, 4, 5, 6};
    // Ids 0 to 19 go here and 20 to 23 to the next list, so no achievement is in both.
    for (int i = 0; i < 20; ++i) p.CompletedAchievements.push_back({i, true});
    for (int i = 20; i < 24; ++i) p.CompletedAchievementsVisNotConnected.push_back({i, true});

    QuestData& q = save.Block<QuestData>();
    q.currentChapter = "chapter_7";
    q.currentDay = 4;
    // Seven chapters of 13 quests make 91. The day is quest / 4 + 1, so quests 0 to 3 fall on day
    // 1 and quest 12 on day 4, giving "L7D4Q12_Task" as the last name. Only chapter 7, the current
    // one, gets 2 as its last field.
    for (int chapter = 1; chapter <= 7; ++chapter)
        for (int quest = 0; quest < 13; ++quest)
            q.quests.push_back({"L" + std::to_string(chapter) + "D" + std::to_string(quest / 4 + 1) + "Q" +
                                    std::to_string(quest) + "_Task",
                                chapter < 7 ? 3 : 2});

    for (int i = 0; i < 40; ++i)
        save.Block<BuildingData>().buildings.push_back({Id("Building_", i), 1 + i % 4, {1, 2, 3, 4}});
    std::vector<CharacterData::SCharacter> characters;
    for (int i = 0; i < 30; ++i)
        characters.push_back({Id("Character_", i),
                              Id("CharacterPrefab_", i),
                              i % 2 == 0,
                              {12.5f + i, -3.25f * i, 0.0f},
                              {0.0f, 180.0f, 0.0f},
                              i % 3 == 0 ? "walk" : "idle",
                              i % 4 == 0 ? "winter" : ""});
    save.Block<CharacterData>() = CharacterData(std::move(characters));
    for (int i = 0; i < 15; ++i)
        save.Block<RequestData>().requests.push_back({Id("request_", i), Id("Friend ", i),
                                                      "https://graph.example/" + Id("picture_", i), i % 2, i,
                                                      "pack1"});
    save.Block<UserData>().langCode = "ru";
    // A Cyrillic letter takes two bytes in UTF-8 ("Бьорн" is ten), so the byte size of the save is
    // larger than its character count.
    save.Block<UserData>().userInputs = {{"name", "Бьорн"}, {"namedragon", "Торвальд"}, {"ship", "Sea Wolf"}};
    IAPHistory& iap = save.Block<IAPData>().IAPHistory;
    // The purchases lie 86'400 apart, a day in seconds; the last, 1'700'641'600, still fits a
    // 32-bit int.
    for (int i = 0; i < 20; ++i)
        iap.itemsList.push_back(
            {Id("product_", i), 1 + i % 3, 1'699'000'000 + 86'400 * i, i % 4, "Norvane(locastions)"});
    for (int i = 0; i < 30; ++i) iap._viewedOffersList.push_back({Id("offer_", i), i % 5});
    iap.TotalMoneySpent = 149.85f;
    iap.Gross = 149.85f;
    iap.MaxDepositValue = 49.99f;
    save.Block<ShopData>().isAvailable = true;
    for (int i = 0; i < 60; ++i) save.Block<ShopData>().shopItems.push_back({Id("skin_", i), i % 3});
    save.Block<ABTestData>().groupId = "group_b";
    save.Block<ABTestData>().level = 15;
    save.Block<ABTestData>().variant = 1;
}

// The whole local save: update and apply the blocks, JSON, key derivation, AES, Base64 and the durable write.
void SaveAll(benchmark::State& state, bool onDisk) {
    SaveBenchEnvironment environment(onDisk);
    // SkipWithError only marks the run as failed; the return is what keeps the code below from
    // running.
    if (!Constants::PP()) {
        state.SkipWithError("the build settings are unavailable");
        return;
    }
    StorageController storage;
    FillLateGameSave(*storage.LocalSaves());
    for (auto _ : state) storage.SaveAll();
    // Read after the loop, so this extra ToString() is not timed.
    state.counters["json_bytes"] = static_cast<double>(storage.LocalSaves()->ToString().size());
}
void BM_SaveAll(benchmark::State& state) {
    SaveAll(state, false);
}
void BM_SaveAllOnDisk(benchmark::State& state) {
    SaveAll(state, true);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAllOnDisk)->Unit(benchmark::kMicrosecond);

// The floor of a save: the JSON text, the 101 SHA-1 steps of the key, AES-CBC and Base64 of the same bytes.
void BM_SaveFloor(benchmark::State& state) {
    SaveBenchEnvironment environment;
    SaveUserData save;
    FillLateGameSave(save);
    const Engine::AesIv iv = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (auto _ : state) {
        const std::string json = save.ToString();  // written straight from the record, no tree
        // Derived anew in each iteration, because the key derivation is part of the cost being
        // measured.
        const auto key = Engine::Crypto::DerivePbkdf1Sha1Key("bench0passphrase");
        const auto cipher = Engine::Crypto::Aes256CbcEncrypt(Engine::AsBytes(json), key, iv);
        benchmark::DoNotOptimize(Engine::Crypto::Base64Encode(*cipher));
    }
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);

// What the floor leaves out: the durable replace of the file (write, flush to disk, rename, flush the
// folder), alone and keeping the file it replaces as the previous generation (one more link and rename), as
// the save's writes do.
void BM_SaveFileReplace(benchmark::State& state, bool keepPrevious, bool onDisk) {
    SaveBenchEnvironment environment(onDisk);
    SaveUserData save;
    FillLateGameSave(save);
    // Encrypted once ahead of the loop, so that only the file work is timed.
    const auto stored = StringCipher::Encrypt(save.ToString(), "bench0passphrase");
    if (!stored) {
        state.SkipWithError("the build settings are unavailable");
        return;
    }
    const auto folder = Engine::Application::PersistentDataPath();
    const auto path = folder / StorageController::SAVE_FILENAME;
    const auto previous = folder / StorageController::SAVE_FILENAME_PREVIOUS;
    for (auto _ : state)
        if (keepPrevious)
            Engine::Files::DurableReplaceKeeping(path, previous, Engine::AsBytes(*stored));
        else
            Engine::Files::DurableReplace(path, Engine::AsBytes(*stored));
    state.counters["file_bytes"] = static_cast<double>(stored->size());
}
// The flags are keepPrevious, then onDisk; the word before them becomes the suffix of the
// benchmark's name.
BENCHMARK_CAPTURE(BM_SaveFileReplace, durable, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveFileReplace, keeping, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveFileReplace, durable_on_disk, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaveFileReplace, keeping_on_disk, true, true)->Unit(benchmark::kMicrosecond);

}  // namespace
