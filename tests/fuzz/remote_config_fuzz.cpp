// Remote-configuration values from each place they come from: reader 0 the shipped defaults record,
// reader 1 the server's answer (the SDK stand-in's server file, fetched and activated), reader 2 one
// value as it arrives, reader 3 the subscription stand-in's file. Every value is then read as its
// consumer reads it (the debug gate's record, which may raise to the caller); the defaults, the fetch
// and the subscriptions never raise, and subscriptions that do not read are ready, Free, with no plan.

#include <cstdlib>
#include <filesystem>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "platform/JsonText.h"
#include "platform/MainThreadQueue.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/SdkRecorder.h"
#include "platform/sdk/Subscriptions.h"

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

void SubscriptionsFile(std::string_view text) {
    using Platform::Sdk::Subscriptions;
    const FuzzFolder& folder = FuzzFolder::Instance();
    std::filesystem::create_directories(std::filesystem::path(folder / Subscriptions::kFileName).parent_path());
    folder.Write(Subscriptions::kFileName, text);
    auto& subscriptions = Subscriptions::Instance();
    subscriptions.SetDataFolder(folder.Path());
    bool object = false;
    try {
        object = Platform::JsonText::Parse(text).is_object();
    } catch (const std::exception&) {
    }
    if (!object && (!subscriptions.IsReady() ||
                    subscriptions.PlayerType() != Platform::Sdk::SubscriptionPlayerType::Free ||
                    subscriptions.IsActive("vip_monthly")))
        std::abort();
    subscriptions.Reset();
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
    switch (input.Reader(4)) {
        case 0: {
            const auto defaults =
                RemoteConfigDefaults::Load(FuzzFolder::Instance().Write("defaults.json", input.Text()));
            for (const auto& [key, value] : defaults->AsDictionaryStringObject()) ReadAsTheGate(value);
            break;
        }
        case 1:
            ServerAnswer(input.Text());
            break;
        case 2:
            ReadAsTheGate(input.Text());
            break;
        default:
            SubscriptionsFile(input.Text());
            break;
    }
    return 0;
}
