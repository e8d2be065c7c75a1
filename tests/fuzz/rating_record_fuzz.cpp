// The rating module's stored record, any text in its preference entry (reader 0) or any JSON Base64
// encoded as the store writes it (reader 1): start-up never fails, always ends with a record that reads
// back, and an unreadable entry is kept aside as it was.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Native/Native.h"

namespace {

using Tarrow::Modules::AppRating::AppRatingModule;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    auto& store = FuzzStore::Fresh();
    // No plug-in here: the prompt does nothing.
    Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::LinuxPlayer);
    const std::string text(input.Text());
    const std::string stored = input.Reader(2) == 0 ? text : Tarrow::DataCacheLite::EncodeBase64(text);
    store.Prefs().SetString(AppRatingModule::DataPrefsKey, stored);
    // Made once in the store's world; each input starts it again.
    static AppRatingModule* module = AppRatingModule::CreateInstance();
    Require(module != nullptr);
    bool readable = true;
    try {
        (void)Tarrow::DataCacheLite::LoadData<AppRatingModule::StoredData>(AppRatingModule::DataPrefsKey);
    } catch (const std::exception&) {
        readable = false;
    }
    module->Initialize(true, &Tarrow::EventManager::Instance());
    Require(module->Data().has_value());
    const auto again = Tarrow::DataCacheLite::LoadData<AppRatingModule::StoredData>(AppRatingModule::DataPrefsKey);
    if (!readable) {
        Require(again == module->Data());
        Require(store.Prefs().GetString(AppRatingModule::CorruptDataPrefsKey) == stored);
    }
    module->TriggerEvent();
    return 0;
}
