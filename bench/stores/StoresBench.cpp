// The keyed store's cost per save and load of a game-sized record, and the file cache's Put.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "StoreFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"

namespace {

struct Score {
    int Round = 0;
    int Total = 0;
    bool HadQueenOfSpades = false;
};

struct Record {
    std::vector<std::shared_ptr<Score>> Rounds;
    std::shared_ptr<Score> Current;
    std::map<std::string, std::string> Names;
    std::vector<int> Cards;
};

}  // namespace

// A specialization must stand in a namespace that encloses the template, so the unnamed namespace
// is closed here and reopened below. It must also come before the first SaveData or LoadData that
// uses the type.
template <>
struct Tarrow::JsonContract<Score> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Round", &Score::Round), JsonField("Total", &Score::Total),
                               JsonField("HadQueenOfSpades", &Score::HadQueenOfSpades));
    }
};
template <>
struct Tarrow::JsonContract<Record> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Rounds", &Record::Rounds), JsonField("Current", &Record::Current),
                               JsonField("Names", &Record::Names), JsonField("Cards", &Record::Cards));
    }
};

namespace {

// Round i gets the total i * 5 and the flag when i divides by 3, so the last of the 20 rounds is
// 19, 95, false.
Record MakeRecord() {
    Record record;
    for (int i = 0; i < 20; ++i)
        record.Rounds.push_back(std::make_shared<Score>(Score{i, i * 5, i % 3 == 0}));
    // Current shares the last round's object instead of copying it, so the record reaches that
    // score by two paths.
    record.Current = record.Rounds.back();
    record.Names = {{"South", "Zoë"}, {"West", "West"}, {"North", "North"}, {"East", "East"}};
    for (int i = 0; i < 52; ++i) record.Cards.push_back(i);
    return record;
}

void SaveDataWithKeyList(benchmark::State& state) {
    StoreFolder folder;
    const Record record = MakeRecord();
    // Storage().Save() is not called here, which is the difference from SaveAndFlush below.
    for (auto _ : state) Tarrow::DataCache::SaveData("game", record);
}
BENCHMARK(SaveDataWithKeyList);

void LoadData(benchmark::State& state) {
    StoreFolder folder;
    // Saved once outside the loop, so each timed load finds an entry to decode.
    Tarrow::DataCache::SaveData("game", MakeRecord());
    // DoNotOptimize keeps the compiler from discarding the unused result, and the decoding with
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(Tarrow::DataCache::LoadData<Record>("game"));
}
BENCHMARK(LoadData);

void SaveAndFlush(benchmark::State& state) {
    StoreFolder folder;
    const Record record = MakeRecord();
    for (auto _ : state) {
        Tarrow::DataCache::SaveData("game", record);
        Tarrow::DataCache::Storage().Save();
    }
}
BENCHMARK(SaveAndFlush);

// What the inventory does after every change: a new revision of its 4 KB record, then a sync through
// the device-local provider into the real preference store (each light-store write flushes).
void DataCloudSaveAndSync(benchmark::State& state) {
    StoreFolder folder;
    Engine::World world(std::make_unique<Engine::ManualClock>());
    auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
    cloud->Initialize();
    // Two texts of equal length but different content let each save change the record without
    // changing its size.
    const std::string texts[2] = {std::string(4096, 'a'), std::string(4096, 'b')};
    // The setup stores the second text because the loop begins with the first: i runs 0, 1, 2 and
    // picks texts 0, 1, 0, so even the first timed save is a change.
    cloud->SaveString("tarrow-inventory-data", texts[1]);
    cloud->Sync();
    int i = 0;
    for (auto _ : state) {
        cloud->SaveString("tarrow-inventory-data", texts[i++ % 2]);
        cloud->Sync();
    }
}
// CPU time is counted for the whole process, so work on other threads is included, and the
// iteration count is chosen by wall time, so waiting counts too.
BENCHMARK(DataCloudSaveAndSync)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
