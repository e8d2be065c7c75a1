// The standalone console's stored record "debug_console_data". Reader 0 takes the bytes as the stored
// text itself, reader 1 as the record's JSON stored as the keyed store writes it (Base64). Loading never
// raises: an unreadable record is logged and a new one used. Whatever was read, saving and loading it
// again gives the same switch.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "KeptDebugTools.h"
#include "Tarrow/Data/DataCache.h"
#include "engine/GameObject.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

Hearts::DebugConsole& Console() {
    // Never activated: the component only loads and saves.
    static Hearts::DebugConsole& console =
        FuzzStore::Fresh().World().CreateObject("DebugConsole", nullptr, false).AddComponent<KeptDebugConsole>();
    return console;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    Hearts::DebugConsole& console = Console();
    FuzzStore& store = FuzzStore::Fresh();
    const std::string key(Hearts::DebugConsole::configId);
    const std::string text(input.Text());
    store.Prefs().SetString(key, input.Reader(2) == 0 ? text : Tarrow::DataCache::EncodeBase64(text));
    try {
        console.LoadConfig();
    } catch (...) {
        std::abort();
    }
    const bool read = console.CurrentConfig().ShowStackTrace;
    console.SaveConfig();
    console.LoadConfig();
    Require(console.CurrentConfig().ShowStackTrace == read);
    return 0;
}
