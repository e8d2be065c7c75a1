#pragma once
// The Facebook SDK for the app: started once, app events queued and handed to the SDK from the next
// frame on, and the SDK's advertiser switches kept in line with the targeted-ads consent. The queue is
// saved whenever events join it, so events of the frame of a quit reach the SDK in the next run; an
// event leaves the queue once the SDK has taken it, and one the SDK refuses three frames running is
// dropped with a logged error.

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/InstanceSlot.h"
#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonField.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "engine/Component.h"
#include "platform/sdk/Facebook.h"

namespace Tarrow::Modules::Facebook {

class FacebookManager : public Engine::Component, public IModuleStatus {
    ENGINE_TYPE_NAME("Tarrow.Modules.Facebook.FacebookManager")
public:
    static constexpr std::int32_t CurrentVersion = 1;
    static constexpr std::string_view VersionPrefs = "facebook_manager_data_version";
    static constexpr std::string_view DataId = "facebook_manager_data";
    static constexpr int kMaxFailedFrames = 3;

    using Value = std::variant<double, std::int64_t, std::string>;
    using ParameterMap = std::map<std::string, Value>;

    struct Event {
        std::string Name;
        std::optional<float> ValueToSum;
        std::optional<ParameterMap> Parameters;
        int FailedFrames = 0;  // not stored: a new run gives every event its three frames again
    };

    struct Data {
        std::vector<Event> EventsQueue;
    };

    // Reported to the crash reporter only; they carry no message of their own.
    class FacebookInitFailureException : public std::exception {
    public:
        static constexpr std::string_view kFullTypeName =
            "Tarrow.Modules.Facebook.FacebookManager.FacebookInitFailureException";
    };
    class FacebookLoadDataFailureException : public std::exception {
    public:
        static constexpr std::string_view kFullTypeName =
            "Tarrow.Modules.Facebook.FacebookManager.FacebookLoadDataFailureException";
    };

    static FacebookManager* Instance() { return Slot().Get(); }
    static FacebookManager* CreateInstance();

    // The SDK's start-up values (its settings asset).
    Platform::Sdk::FacebookInitParams InitParams;

    void Initialize();
    void LogAppEvent(const std::string& name);
    void LogAppEvent(const std::string& name, ParameterMap parameters);
    void UpdateConsentStatus();

    ModuleStatus Status() const override { return status_; }
    const Data& QueueData() const { return data_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnInitComplete();
    void FollowConsent();
    void LoadQueue();
    void SaveQueue();
    void Enqueue(Event event);
    static void ReportToCrashReporter(std::string_view typeName);
    static InstanceSlot<FacebookManager>& Slot();

    ModuleStatus status_ = ModuleStatus::WaitingInitialization;
    Data data_;
    bool followingConsent_ = false;
};

}  // namespace Tarrow::Modules::Facebook

namespace Tarrow {

template <>
struct JsonConverter<Modules::Facebook::FacebookManager::Value> {
    static JsonSerializer::Json Write(const Modules::Facebook::FacebookManager::Value& value, JsonSerializer::Writer&);
    static void Read(const JsonSerializer::Json& json, Modules::Facebook::FacebookManager::Value& value,
                     JsonSerializer::Reader&);
};

template <>
struct JsonContract<Modules::Facebook::FacebookManager::Event> {
    using S = Modules::Facebook::FacebookManager::Event;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Name", &S::Name), JsonField("ValueToSum", &S::ValueToSum),
                               JsonField("Parameters", &S::Parameters));
    }
};

template <>
struct JsonContract<Modules::Facebook::FacebookManager::Data> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("EventsQueue", &Modules::Facebook::FacebookManager::Data::EventsQueue));
    }
};

}  // namespace Tarrow
