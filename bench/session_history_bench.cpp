// The session tracker's costs per event: the stored history's text and its reading back, and a send's body
// with its signature, each at 10 and 10,000 events. The time per event (items per second) stays flat.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Bytes.h"
#include "engine/Json.h"
#include "online/GameServerAPI.h"
#include "online/GameServerOfflineEvent.h"

namespace {

const std::string kKey(128, 'k');

// The events of a long offline run: product movements among connects and level changes.
std::vector<GameServerOfflineEvent> Events(std::int64_t count) {
    std::vector<GameServerOfflineEvent> events;
    for (std::int64_t i = 0; i < count; ++i) {
        // Keeps its default value for the SetLevel events; only product movements carry further
        // fields.
        Engine::Json rest;
        auto type = GameServerOfflineEventType::SetLevel;
        // Every third event from index 0 is a product movement: indexes 0, 3, 6 and 9 out of 10,
        // and 3,334 out of 10,000.
        if (i % 3 == 0) {
            type = GameServerOfflineEventType::ProductMovements;
            rest = Engine::Json{{"movement_source_type_id", "level_complete"},
                                {"package_id", 1},
                                {"product_count", 30},
                                {"product_id", 1},
                                {"product_name", "Gold"},
                                {"key_id", "Gold_" + std::to_string(i)}};
        }
        events.push_back(
            GameServerOfflineEvent::Make(nullptr, type, i % 2 == 0, 1'700'000'000'000 + i, rest));
    }
    return events;
}

SessionsDTO History(std::int64_t count) {
    SessionsDTO sessions;
    sessions.Packs.emplace_back("f3a91c0d2b7e4a5c8d9e0f1a2b3c4d5e");
    // All events go into the one pack, so the history grows in its events and not in its sessions.
    sessions.Packs.back().List() = Events(count);
    // The break refers to the session of that pack, with the id read from the pack itself so the
    // two cannot differ.
    sessions.BreakSid = sessions.Packs.back().SessionId();
    sessions.BreakEvent =
        GameServerOfflineEvent::Make(nullptr, GameServerOfflineEventType::Disconnect, true, 1);
    return sessions;
}

void BM_HistoryWrite(benchmark::State& state) {
    const SessionsDTO sessions = History(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sessions.ToString());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HistoryRead(benchmark::State& state) {
    // The text comes from ToString(), so the parser is timed on what the writer produces.
    const std::string text = History(state.range(0)).ToString();
    for (auto _ : state) benchmark::DoNotOptimize(SessionsDTO::Parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SendBody(benchmark::State& state) {
    const std::vector<GameServerOfflineEvent> events = Events(state.range(0));
    for (auto _ : state) {
        // Text and signature are both made anew in each iteration; the signature covers the whole
        // body, so its cost grows with the events as well.
        const std::string body = OfflineEventsPackDTO{events, 1'700'000'000'000}.ToString();
        benchmark::DoNotOptimize(GameServerAPI::Signature(body, Engine::AsBytes(kKey)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The second size is a thousand times the first: with linear cost the time grows about a
// thousandfold and items per second hold, while a clearly lower rate at 10,000 hints at work
// growing faster than the events.
BENCHMARK(BM_HistoryWrite)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryRead)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SendBody)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);
