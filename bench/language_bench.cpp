#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/helpers/StringExtensions.h"
#include "core/localization/Language.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

// The shipped built-in language files and a data folder of the benchmark's own (a switch writes the
// language preference).
class LanguageBenchEnvironment {
public:
    LanguageBenchEnvironment()
        : folder_(std::filesystem::temp_directory_path() /
                  ("norvanes_language_bench_" + std::to_string(::getpid()))) {
        Engine::Debug::SetConsoleOutput(false);
        Engine::Application::SetResourcesPath(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                              "content" / "resources");
        Engine::Application::SetPersistentDataPath(folder_);
    }
    ~LanguageBenchEnvironment() {
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LanguageBenchEnvironment(const LanguageBenchEnvironment&) = delete;
    LanguageBenchEnvironment& operator=(const LanguageBenchEnvironment&) = delete;

private:
    std::filesystem::path folder_;
};

// A lookup of a present key, with the copy of its text.
void BM_GetPresentKey(benchmark::State& state) {
    LanguageBenchEnvironment environment;
    for (auto _ : state) benchmark::DoNotOptimize(Language::Get("LoadingHints.Hint_7", "UI"));
}
BENCHMARK(BM_GetPresentKey);

// A switch: every sheet of the language read and parsed, the localized components refreshed.
void BM_SwitchLanguage(benchmark::State& state) {
    LanguageBenchEnvironment environment;
    for (auto _ : state) benchmark::DoNotOptimize(Language::SwitchLanguage(LanguageCode::RU));
}
BENCHMARK(BM_SwitchLanguage);

// Unescaping a text of N entities among plain characters; the time per entity stays flat from 10,000 to
// 1,000,000.
void BM_UnescapeXML(benchmark::State& state) {
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += "ab&amp;";
    for (auto _ : state) benchmark::DoNotOptimize(StringExtensions::UnescapeXML(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnescapeXML)->Arg(10000)->Arg(1000000);

}  // namespace
