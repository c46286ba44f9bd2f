// Reading the server's offers reply into the offers controller at 10 and 1,000 offers (store packs, coins
// offers and groups of two mini packs in turn, with two segments), and the automatic popup's choice among
// 10 and 1,000 loaded offers on a started Core (its save, catalogue and level answer every availability
// test), and the pack bank's opening (and close) with 10 and 200 offer packs. The time per offer (items per
// second) stays flat; the bank also counts its heap allocations and the engine objects it makes per pack,
// its work apart from the cache.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <string>

#include "app/GameScenes.h"
#include "app/Modules.h"
#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "devserver/DevServer.h"
#include "economy/SpecialOfferTemplates.h"
#include "economy/SpecialOffersController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "island/DirectStarter.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "ui/PopupTemplates.h"

namespace {

// Heap allocations while `countAllocations` is set.
std::atomic<bool> countAllocations{false};
std::atomic<std::int64_t> allocations{0};

}  // namespace

// Counts allocations for the bank; the library's operator delete frees what malloc gave.
void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

namespace {

namespace fs = std::filesystem;

std::string Reply(std::int64_t count) {
    std::string list;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        if (!list.empty()) list += ",";
        const std::string product = R"("productKey":{"key":"k)" + id + R"(","android":"com.norvanes.k)" + id +
                                    R"(","$android":"4.99"},"previousProductKey":{"key":"coins_2"})";
        const std::string common =
            R"("id":"o)" + id + R"(","asset":"offer_store_pack","sublocation":"0,packs;1,top",)" +
            R"("priority":)" + std::to_string(i % 5) + R"(,"end":"1800000000000",)" +
            R"("rewards":[{"id":"Coins","amount":"1200"},{"id":"LivesRefill","amount":1}],)";
        switch (i % 3) {
            case 0:
                list += "{" + common + R"("type":"$","segments":["payers","new"],)" + product + "}";
                break;
            case 1:
                list += "{" + common + R"("type":"coins","price":"300","previousPrice":"500"})";
                break;
            default:
                list += "{" + common + R"("type":"group","group":[{"type":"$","percent":"20",)" + product +
                        R"(},{"type":"$","percent":"30",)" + product + "}]}";
                break;
        }
    }
    return R"({"data":{"segments":[{"id":"payers","isDepositor":true,"ldtmax":30,"ldvmax":50,"mdvmax":100},)"
           R"({"id":"new","regmax":14}],"list":[)" +
           list + "]}}";
}

void BM_ReadOffersReply(benchmark::State& state) {
    const std::string reply = Reply(state.range(0));
    SpecialOffersController offers(nullptr);
    for (auto _ : state) {
        offers.AddOffersByJson(reply);
        benchmark::DoNotOptimize(offers.Offers().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadOffersReply)->Arg(10)->Arg(1000);

// A Core started directly (no login) in a temporary data folder against the packed content, served by the
// local server in-process, with its bundle "settings" loaded, then the reply's offers and the store's answer.
class OffersOnACore {
public:
    explicit OffersOnACore(std::int64_t count)
        : folder_(fs::temp_directory_path() / ("norvanes_offers_bench_" + std::to_string(::getpid()))),
          server_(fs::path(NORVANES_BINARY_DIR) / "content", {}) {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleOutput(false);
        GameModule::Install(Game::Modules());
        const fs::path content = fs::path(__FILE__).parent_path().parent_path() / "content";
        Engine::Application::SetResourcesPath(content / "resources");
        Engine::Application::SetPersistentDataPath(folder_);
        if (!server_.Start(0)) return;
        GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
        settings.serverBaseUrls.resize(static_cast<std::size_t>(settings.environment) + 1);
        settings.serverBaseUrls.back() = server_.BaseUrl();
        Game::RegisterScenes();
        Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
        DirectStarter::isDirectStart = true;
        Engine::SceneManager::LoadScene(SceneNames::kEntry);
        for (Core* core : Engine::FindObjectsOfType<Core>(true))
            if (!core->gameObject().activeSelf()) core->gameObject().SetActive(true);
        core = Core::Instance();
        if (!LoadBundle("settings", settings.MajorBundleVersionInt()) ||
            !LoadBundle("uibundle", settings.MajorBundleVersionInt()))
            return;
        // The desktop store sells the reply's products.
        if (auto* store = dynamic_cast<Platform::DesktopStore*>(&Platform::StorePurchasing()))
            for (std::int64_t i = 0; i < count; ++i)
                store->listing["com.norvanes.k" + std::to_string(i)] = {4.99, "USD"};
        core->ContinueLoading();
        Step([&] { return core->IapController()->IsInitialized(); });  // the shipped offers
        core->SpecialOffers()->OnGotSpecialOffers(true, Reply(count));
        Engine::SceneManager::LoadScene(SceneNames::kIsland);
        for (int frame = 0; frame < 3; ++frame) Engine::Application::Frame(kFrame);
    }
    ~OffersOnACore() {
        Engine::Application::Reset();
        server_.Stop();
        Engine::Application::SetPersistentDataPath({});
        DirectStarter::isDirectStart = false;
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    OffersOnACore(const OffersOnACore&) = delete;
    OffersOnACore& operator=(const OffersOnACore&) = delete;

    Core* core = nullptr;

    // Frames, with the network's replies, until the condition holds (a few seconds at most).
    static bool Step(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, 20, nullptr);
            Engine::Application::Frame(kFrame);
        }
        return condition();
    }

private:
    static constexpr float kFrame = 1.0f / 60;

    // The packed bundle of the game's major version.
    bool LoadBundle(const std::string& name, int major) {
        const fs::path content = fs::path(NORVANES_BINARY_DIR) / "content";
        const fs::path versions = content / "v2-bundles/android" / ("gv" + std::to_string(major));
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(versions, ec)) {
            if (entry.path().filename() != name + ".bundle") continue;
            const int version = std::stoi(entry.path().parent_path().filename().string().substr(1));
            AssetBundlesLoader* loader = core->AssetBundlesLoader();
            loader->AddBundleParams({name, server_.BaseUrl() + fs::relative(entry.path(), content).string(),
                                     version, static_cast<int>(entry.file_size()), "",
                                     major * 100000 + version});
            loader->LoadAssetBundle(name, true);
            return Step([&] { return loader->IsAssetBundleLoaded(name); });
        }
        return false;
    }

    fs::path folder_;
    DevServer server_;
};

// The automatic popup's choice: the highest priority among the timed offers not yet viewed, each offer's
// availability tested against the save, the catalogue and the level.
void BM_AutomaticChoice(benchmark::State& state) {
    OffersOnACore started(state.range(0));
    SpecialOffersController& offers = *started.core->SpecialOffers();
    const IAPHistory& history = *started.core->StorageController()->IAPHistory();
    if (!started.core->IapController()->IsInitialized() ||
        offers.Offers().size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the offers did not load");
    const SpecialOfferLocation location =
        SpecialOfferLocations::With(SpecialOfferLocation::BankPack, SpecialOfferLocation::Game);
    for (auto _ : state) {
        SpecialOffer* chosen = offers.GetOfferWithHighestPriority(
            location,
            [&history](const SpecialOffer& o) { return o.IsTimedOffer() && !history.IsOfferViewed(o); });
        benchmark::DoNotOptimize(chosen);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutomaticChoice)->Arg(10)->Arg(1000);

// The number the engine gives the next object it makes (objects and components alike): a probe made and
// destroyed at once.
std::int64_t NextObjectId() {
    Engine::GameObject* probe = Engine::GameObject::Create("IdProbe");
    const std::int64_t id = probe->GetInstanceID();
    Engine::DestroyImmediate(probe);
    return id;
}

// The pack bank off the island (a level's bank) opened and closed: each opening makes the pack of every
// available offer from its template and places the page packs in their containers; the close destroys them.
void BM_OpenPackBank(benchmark::State& state) {
    OffersOnACore started(state.range(0));
    SpecialOffersController& offers = *started.core->SpecialOffers();
    SpecialOfferTemplates::Register();
    Engine::SceneManager::Register("BankBench", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("BankBench");
    Engine::Application::Frame(1.0f / 60);
    Engine::GameObject* root = Engine::GameObject::Create(UIPackBankPopup::kWindowName);
    auto* bank = root->AddComponent<UIPackBankPopup>();
    PopupTemplates::Dress(*root, *bank, UIPackBankPopup::kWindowName);
    UIPackBankPopup::Build(*root, *bank);
    static_cast<UIBaseWindow*>(bank)->Init();
    UIPackBankPopup::LevelBank() = bank;
    UIPackBankPopup::OffersHook().initBankOffers = [&offers](UIBankPopup&, int) {
        offers.InitBankOffers(SpecialOfferLocation::BankPack);
    };
    // The store hears of the offers' products after the reply: every offer makes its pack once it has, but
    // the coins offer the island's automatic popup may have shown (viewed offers leave the bank).
    OffersOnACore::Step([&] {
        offers.InitBankOffers(SpecialOfferLocation::BankPack);
        return static_cast<std::int64_t>(offers.BankOffers().size()) >= state.range(0) - 1;
    });
    bank->OpenWindow();
    const auto packs = static_cast<std::int64_t>(offers.BankOffers().size());
    if (packs < state.range(0) / 2) state.SkipWithError("the offers did not make their packs");
    state.counters["packs"] = static_cast<double>(packs);
    bank->CloseWindow();
    Engine::Application::Frame(1.0f / 60);
    const std::int64_t firstId = NextObjectId();
    allocations = 0;
    countAllocations = true;
    for (auto _ : state) {
        bank->OpenWindow();
        bank->CloseWindow();
        Engine::Application::Frame(1.0f / 60);
    }
    countAllocations = false;
    const std::int64_t objects = NextObjectId() - firstId - 1;
    UIPackBankPopup::OffersHook() = {};
    UIPackBankPopup::LevelBank() = nullptr;
    state.SetItemsProcessed(state.iterations() * packs);
    const auto perPack = [&](std::int64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations() * packs);
    };
    state.counters["allocations_per_pack"] = perPack(allocations.load());
    state.counters["objects_per_pack"] = perPack(objects);
}
BENCHMARK(BM_OpenPackBank)->Arg(10)->Arg(200);

}  // namespace
