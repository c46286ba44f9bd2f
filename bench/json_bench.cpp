// A wide JSON object in the engine's ordered tree against nlohmann's plain (sorted map) tree: parsing,
// looking up every key, and removing every member one by one in their order (as deleting preferences does).
// The time per key should not grow with the width.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace {

// 7919 is prime and divides neither 1000 nor 16000, so i * 7919 % n yields every number below n
// once, in scattered order: for n = 1000 it starts 0, 919, 838, 757. The keys are therefore unique
// but not sorted. The product stays within an int at these sizes, with a largest value of about
// 127 million.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("quest_" + std::to_string(i * 7919 % n));
    return keys;
}

std::string WideObject(int n) {
    std::string text = "{";
    for (const std::string& key : Keys(n)) text += "\"" + key + "\":{\"state\":3,\"day\":2},";
    // The comma after the last member is overwritten by the closing brace. This needs n of at
    // least 1; with no members it would replace the opening brace.
    text.back() = '}';
    return text;
}

template <class J>
void Parse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = WideObject(n);
    for (auto _ : state) benchmark::DoNotOptimize(J::parse(text));
    state.SetItemsProcessed(state.iterations() * n);
}

// The tree is built once outside the loop; only the lookups are timed, in the order the members
// were inserted.
template <class J>
void LookUp(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const J json = J::parse(WideObject(n));
    const std::vector<std::string> keys = Keys(n);
    for (auto _ : state)
        for (const std::string& key : keys) benchmark::DoNotOptimize(json.find(key));
    state.SetItemsProcessed(state.iterations() * n);
}

template <class J>
void RemoveEach(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const J json = J::parse(WideObject(n));
    const std::vector<std::string> keys = Keys(n);
    for (auto _ : state) {
        state.PauseTiming();
        // Removing empties the object, so every pass needs a fresh copy, made while the clock is
        // stopped.
        J copy = json;
        state.ResumeTiming();
        // In the tree that keeps insertion order each key is the first member left. A plain array
        // of members would have to shift all the others each time, which would show as a time per
        // key growing with the width.
        for (const std::string& key : keys) copy.erase(key);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ParseWideObject(benchmark::State& state) {
    Parse<Engine::Json>(state);
}
void BM_ParseWideObjectPlainTree(benchmark::State& state) {
    Parse<nlohmann::json>(state);
}
void BM_LookUpWideObject(benchmark::State& state) {
    LookUp<Engine::Json>(state);
}
void BM_LookUpWideObjectPlainTree(benchmark::State& state) {
    LookUp<nlohmann::json>(state);
}
void BM_RemoveEachMember(benchmark::State& state) {
    RemoveEach<Engine::Json>(state);
}
void BM_RemoveEachMemberPlainTree(benchmark::State& state) {
    RemoveEach<nlohmann::json>(state);
}

// Every pair runs at widths 16 times apart and counts keys as items, so the times per key compare
// directly. A sorted map needs about 10 comparisons per lookup among 1000 keys and about 14 among
// 16000.
BENCHMARK(BM_ParseWideObject)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseWideObjectPlainTree)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookUpWideObject)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookUpWideObjectPlainTree)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveEachMember)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveEachMemberPlainTree)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
