// Remote-configuration values from each place they come from: reader 0 the shipped defaults record,
// reader 1 the server's answer (the SDK stand-in's server file, fetched and activated), reader 2 one
// value as it arrives. Every value is then read as its consumer reads it (the debug gate's record,
// which may raise to the caller); the defaults and the fetch never raise.

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "platform/MainThreadQueue.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using Tarrow::DebugMenu::DebugMenuRemoteConfig;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults;
using Platform::Sdk::FirebaseRemoteConfig;

void ReadAsTheGate(std::string_view value) {
    if (value.empty()) return;
    try {
        (void)Tarrow::DataCache::Deserialize<DebugMenuRemoteConfig::Data>(value).IsValidData();
    } catch (const std::exception&) {
    }
}

void ServerAnswer(std::string_view text) {
    const FuzzFolder& folder = FuzzFolder::Instance();
    folder.Write(FirebaseRemoteConfig::kServerFileName, text);
    auto& sdk = FirebaseRemoteConfig::Instance();
    sdk.Reset();
    sdk.SetDataFolder(folder.Path());
    sdk.FetchAsync(std::chrono::nanoseconds::zero(), [&sdk](bool) { sdk.ActivateAsync({}); });
    Platform::MainThreadQueue::Instance().Drain();
    Platform::MainThreadQueue::Instance().Drain();
    for (const std::string& key : sdk.Keys()) ReadAsTheGate(sdk.GetValue(key));
    Platform::Sdk::SdkRecorder::Instance().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    static const bool bound = (Platform::MainThreadQueue::Instance().BindMainThread(), true);
    (void)bound;
    switch (input.Reader(3)) {
        case 0: {
            const auto defaults =
                RemoteConfigDefaults::Load(FuzzFolder::Instance().Write("defaults.json", input.Text()));
            for (const auto& [key, value] : defaults->AsDictionaryStringObject()) ReadAsTheGate(value);
            break;
        }
        case 1:
            ServerAnswer(input.Text());
            break;
        default:
            ReadAsTheGate(input.Text());
            break;
    }
    return 0;
}
