// The local game server's throughput from 8 clients ("state.save" at two state sizes, "gettime"), the
// client's cost of a save request (the body text, its HMAC-SHA1 signature and the Base64 of it), one
// client's whole upload round trip (build, sign, send, store, reply), the SDK call batches of a local run
// and the listing of stored calls (`devserver events`).

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Modules.h"
#include "core/player_data/SaveUserData.h"
#include "devserver/DevServer.h"
#include "devserver/GameDatabase.h"
#include "devserver/SdkCalls.h"
#include "engine/Crypto.h"
#include "engine/Json.h"
#include "online/GameServerAPI.h"
#include "online/SaveRequest.h"
#include "platform/SdkCallLog.h"
#include "story/QuestData.h"

namespace {

const std::string kKey(128, 'k');

std::string Sign(const std::string& body) {
    return GameServerAPI::Signature(body, Engine::AsBytes(kKey));
}

// One server for the whole run, its database in a temporary file.
DevServer& Server() {
    static std::unique_ptr<DevServer> server = [] {
        const auto folder = std::filesystem::temp_directory_path() / "norvanes_server_bench";
        std::filesystem::create_directories(folder);
        GameServerOptions options;
        options.signingKey.assign(kKey.begin(), kKey.end());
        auto started = std::make_unique<DevServer>(folder, std::move(options));
        if (!started->Start(0)) std::abort();
        return started;
    }();
    return *server;
}

// A state of about `bytes` bytes.
std::string State(std::size_t bytes) {
    return R"({"progressData":{"BubblesLevel":3},"pad":")" + std::string(bytes, 'p') + "\"}";
}

// A keep-alive client logged in as an account of its own per client and run, so that its first upload
// replaces nothing; the benchmark is skipped when the login fails.
struct UploadClient {
    explicit UploadClient(benchmark::State& state) : client("127.0.0.1", Server().port()) {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);  // as the game's transfers: no wait for the server's delayed ACK
        static std::atomic<int> runs{0};
        const std::string login = R"({"device":"bench-)" + std::to_string(++runs) + R"("})";
        const auto logged =
            client.Post("/v2/link.login", {{"X-Signature", Sign(login)}}, login, "application/json");
        if (logged && logged->status == 200)
            session =
                "Session " + Engine::JsonNode(*Engine::ParseJson(logged->body))["data"]["session"].AsString();
        else
            state.SkipWithError("no login");
    }
    bool LoggedIn() const { return !session.empty(); }
    // The "state.save" of the body: the stored state's date, or none (the benchmark skipped) when it fails.
    std::optional<std::string> Upload(benchmark::State& state, const std::string& body) {
        const auto reply =
            client.Post("/v2/state.save", {{"Authorization", session}, {"X-Signature", Sign(body)}}, body,
                        "application/json");
        if (!reply || reply->status != 200) {
            state.SkipWithError("upload failed");
            return std::nullopt;
        }
        return Engine::JsonNode(*Engine::ParseJson(reply->body))["data"]["date"].AsString();
    }

    httplib::Client client;
    std::string session;
};

// A save request whose state is at least `bytes` long.
SaveRequest RequestOfSize(std::size_t bytes) {
    static const bool installed = (GameModule::Install(Game::Modules()), true);  // the save's blocks
    (void)installed;
    SaveRequest request;
    request.lang = "en";
    request.previous = 1767000000123;
    auto& quests = request.state.Block<QuestData>().quests;
    while (request.state.ToString().size() < bytes)
        quests.push_back({"quest_" + std::to_string(quests.size()), 3});
    return request;
}

void BM_StateSave(benchmark::State& state) {
    UploadClient uploader(state);
    if (!uploader.LoggedIn()) return;
    const std::string stateText = State(static_cast<std::size_t>(state.range(0)));
    std::string previous = "0";
    for (auto _ : state) {
        const auto date = uploader.Upload(
            state, R"({"state":)" + stateText + R"(,"lang":"en","previous":)" + previous + "}");
        if (!date) return;
        previous = *date;
    }
    state.SetItemsProcessed(state.iterations());  // items_per_second: one client's requests; 8 run at once
}
BENCHMARK(BM_StateSave)->Arg(1 << 10)->Arg(256 << 10)->Threads(8)->UseRealTime();

void BM_GetTime(benchmark::State& state) {
    httplib::Client client("127.0.0.1", Server().port());
    client.set_keep_alive(true);
    for (auto _ : state) {
        const auto reply = client.Get("/v2/gettime");
        if (!reply || reply->status != 200) {
            state.SkipWithError("gettime failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());  // items_per_second: one client's requests; 8 run at once
}
BENCHMARK(BM_GetTime)->Threads(8)->UseRealTime();

// The client's path of one upload: the body text of the save, its signature and Base64; per byte it must not
// grow with the size.
void BM_ClientSignedBody(benchmark::State& state) {
    const SaveRequest request = RequestOfSize(static_cast<std::size_t>(state.range(0)));
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string body = request.ToString();
        benchmark::DoNotOptimize(Sign(body));
        length = body.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
}
BENCHMARK(BM_ClientSignedBody)->Arg(1 << 10)->Arg(256 << 10);

// One upload from the save to the server's reply: the request built from the save with the last reply's date
// as "previous", its body signed, sent and stored in one transaction. Per byte it must not grow with the
// size.
void BM_UploadRoundTrip(benchmark::State& state) {
    UploadClient uploader(state);
    if (!uploader.LoggedIn()) return;
    const SaveRequest model = RequestOfSize(static_cast<std::size_t>(state.range(0)));
    std::int64_t previous = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string body = SaveRequest{model.state, model.lang, previous}.ToString();
        const auto date = uploader.Upload(state, body);
        if (!date) return;
        previous = SaveRequest::PreviousOf(date);
        length = body.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UploadRoundTrip)->Arg(10 << 10)->Arg(500 << 10)->UseRealTime();

// `count` back-office events as a local run sends them.
std::vector<Platform::SdkCall> EventCalls(std::size_t count) {
    const std::string longs = "BundleVer=1bo_sep\nLevelId=12bo_sep\nCompleted=1bo_sep\nCoinsSpent=60bo_sep\n";
    std::vector<Platform::SdkCall> calls;
    for (std::size_t i = 0; i < count; ++i)
        calls.push_back({"BackOffice",
                         "sendEvent",
                         {std::string("EventsLevelAttempts"), std::string("Gross=0bo_sep\n"), longs,
                          std::string("ABGroup=Bbo_sep\n")},
                         "cached",
                         1'798'675'200'000 + static_cast<std::int64_t>(i)});
    return calls;
}

// One batch of SDK calls posted, checked and stored in one transaction; per call it must not grow with the
// batch.
void BM_SdkCallBatch(benchmark::State& state) {
    httplib::Client client("127.0.0.1", Server().port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string body = Platform::SdkCallLog::BatchText("bench", EventCalls(count));
    for (auto _ : state) {
        const auto reply = client.Post("/sdk/calls", body, "application/json");
        if (!reply || reply->status != 200) {
            state.SkipWithError("the batch was refused");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_SdkCallBatch)->Arg(10)->Arg(500)->UseRealTime();

// `devserver events` over a database of `rows` stored calls, every line made; per call it must not grow with
// the rows.
void BM_SdkCallListing(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const auto file =
        std::filesystem::temp_directory_path() / ("norvanes_sdk_calls_bench_" + std::to_string(rows) + ".db");
    std::filesystem::remove(file);
    GameDatabase database;
    std::string error;
    if (!database.Open(file, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<SdkCallRow> batch;
    for (const Platform::SdkCall& call : EventCalls(SdkCallBatch::kMaxCalls)) {
        const std::string text = Platform::SdkCallLog::BatchText("bench", {call});
        batch.push_back(SdkCallBatch::Read(text, error)->front());
    }
    for (std::size_t stored = 0; stored < rows; stored += batch.size())
        if (!SdkCallBatch::Store(database.Connection(), batch, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    std::size_t bytes = 0;
    for (auto _ : state)
        if (!ListSdkCalls(
                database.Connection(), {}, [&](const std::string& line) { bytes += line.size(); }, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    std::filesystem::remove(file);
}
BENCHMARK(BM_SdkCallListing)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
