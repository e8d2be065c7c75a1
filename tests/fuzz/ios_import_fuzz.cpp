// The former iOS app's importers over a fuzzed old store. Each input line sets one old value: "i key=n"
// an int, "b key=n" a bool (n non-zero), "d key=x" a double (any strtod text, also nan and inf),
// "s key=text" a string, "e name" a name the old app sent. Then each importer runs, forced, into a new
// record, and shows its diagnostic text. Every import finishes and is marked done; nothing raises.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Modules/CustomEventLib/MockNativeCustomEvents.h"
#include "game_analytics/CustomEventsIosMigrator.h"
#include "game_analytics/GameSettingsMigrator.h"
#include "game_analytics/GameStateMigrator.h"
#include "game_analytics/GameStatisticsMigrator.h"

namespace {

using namespace Hearts;

// Unlike assert, this still stops the run when NDEBUG is defined, and the abort is what the fuzzer
// reports as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// One key may sit in several maps at once, and a getter looks only in the map of its own type.
// After "s k=5", HasKey("k") is true while GetPreferenceInt("k") is empty, so importers also meet
// values of the wrong type.
class FuzzedOldStore : public IiOSNativeSystemPreferences {
public:
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, double, std::less<>> doubles;
    std::map<std::string, std::string, std::less<>> strings;
    std::vector<std::string> sent;

    bool HasKey(std::string_view key) override {
        return ints.contains(key) || bools.contains(key) || doubles.contains(key) || strings.contains(key) ||
               (key == CustomEventsIosMigrator::DISPATCHED_CUSTOM_EVENTS && !sent.empty());
    }
    // Keeps the entry, so every importer in the run reads the same old values whatever ran before
    // it.
    void RemoveKey(std::string_view) override {}
    std::optional<double> GetPreferenceDouble(std::string_view key) override { return Find(doubles, key); }
    std::optional<int> GetPreferenceInt(std::string_view key) override { return Find(ints, key); }
    std::optional<bool> GetPreferenceBool(std::string_view key) override { return Find(bools, key); }
    std::optional<std::string> GetPreferenceString(std::string_view key) override { return Find(strings, key); }
    // With no "e" line this is an empty list, not nullopt.
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() override { return sent; }

private:
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view key) {
        auto found = map.find(key);
        if (found == map.end()) return std::nullopt;
        return found->second;
    }
};

std::shared_ptr<FuzzedOldStore> Fill(std::string_view text) {
    auto store = std::make_shared<FuzzedOldStore>();
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // A last line without a newline has end equal to the size; the clamp keeps remove_prefix
        // from going past the end, which is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.size() < 2 || line[1] != ' ') continue;
        const std::string_view rest = line.substr(2);
        if (line[0] == 'e') {
            store->sent.emplace_back(rest);
            continue;
        }
        // The first '=' splits the line, so "s a=b=c" stores "b=c" under "a". An empty key is
        // accepted.
        const std::size_t mark = rest.find('=');
        if (mark == std::string_view::npos) continue;
        const std::string key(rest.substr(0, mark));
        const std::string value(rest.substr(mark + 1));
        int number = 0;
        // from_chars leaves number at 0 when there are no leading digits or the value overflows an
        // int: "12x" gives 12, "99999999999" gives 0.
        std::from_chars(value.data(), value.data() + value.size(), number);
        switch (line[0]) {
            case 'i': store->ints[key] = number; break;
            case 'b': store->bools[key] = number != 0; break;
            case 'd': store->doubles[key] = std::strtod(value.c_str(), nullptr); break;
            case 's': store->strings[key] = value; break;
            default: break;
        }
    }
    return store;
}

// PreferencesSystem is static, so it is set before the importer is used. The migration key is
// cleared first so that HasMigrated answers for this import. The hasText test is an ordinary if,
// so an Importer passed with false must still have GetStateString to compile.
template <class Importer>
void Run(Importer& importer, const std::shared_ptr<FuzzedOldStore>& store, bool hasText) {
    ABaseIosMigrator::PreferencesSystem = store;
    importer.ClearMigrationKey();
    (void)importer.HasData();
    importer.Migrate(false, true);
    Require(importer.HasMigrated());
    if (hasText) (void)importer.GetStateString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore::Fresh();
    const auto store = Fill(input.Bytes());

    GameState state;
    const GameConfig config;
    GameStateMigrator gameState(state, config);
    Run(gameState, store, true);
    // Works on the Statistics of the same GameState the importer above was given, so the order of
    // the two runs matters.
    GameStatisticsMigrator statistics(state.Statistics);
    Run(statistics, store, true);
    SettingsData settingsData;
    GameSettingsMigrator settings(settingsData);
    Run(settings, store, false);

    Tarrow::CustomEvents::MockNativeCustomEvents library;
    CustomEventsIosMigrator engagement(&library);
    Run(engagement, store, true);
    // Every sent name is there once.
    auto names = library.GetData().TriggeredConditions;
    // Sorting a copy puts equal names side by side for adjacent_find. Two "e a" lines put "a" in
    // the old store twice, and the library must still end with one.
    std::sort(names.begin(), names.end());
    Require(std::adjacent_find(names.begin(), names.end()) == names.end());
    // The static pointer would otherwise keep this input's store alive into the next run.
    ABaseIosMigrator::PreferencesSystem.reset();
    return 0;
}
