// Costs of the data layer on the paths the app takes often: a preference flush (every light-store
// write, every focus loss), opening the store at start-up, and the text encodings of every stored record.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Base64.h"
#include "platform/JsonText.h"
#include "platform/PreferenceStore.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : ".";
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string Prefs() const { return path_ + "/prefs.sqlite3"; }

private:
    std::string path_;
};

// A record about the size of a saved game in its Base64 form.
const std::string kRecord(6 * 1024, 'Q');

void PreferenceSave(benchmark::State& state) {
    BenchFolder folder;
    Platform::PreferenceStore store(folder.Prefs());
    int changed = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < changed; ++i)
            store.SetString("key" + std::to_string(i), kRecord + std::to_string(round));
        ++round;
        if (!store.Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(PreferenceSave)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

void PreferenceOpen(benchmark::State& state) {
    BenchFolder folder;
    {
        Platform::PreferenceStore store(folder.Prefs());
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), kRecord);
        store.Save();
    }
    for (auto _ : state) {
        Platform::PreferenceStore store(folder.Prefs());
        benchmark::DoNotOptimize(store.HasKey("key0"));
    }
}
BENCHMARK(PreferenceOpen)->Unit(benchmark::kMicrosecond);

void Base64RoundTrip(benchmark::State& state) {
    std::string json(4 * 1024, '{');
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::Base64::DecodeToString(Platform::Base64::Encode(json)));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(Base64RoundTrip);

void JsonQuote(benchmark::State& state) {
    std::string text;
    while (text.size() < 4096) text += "Zoë \"North\" plays ♥ ";
    for (auto _ : state) benchmark::DoNotOptimize(Platform::JsonText::Quote(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(JsonQuote);

}  // namespace
