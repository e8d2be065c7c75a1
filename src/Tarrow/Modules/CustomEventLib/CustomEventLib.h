#pragma once
// The engagement counters and the remote rules over them. The module counts sessions, days with a
// session, rounds started and finished and focused play time in one stored record, reads the rule set
// of "custom_events_config", and sends the name of each passing rule once per installation through its
// frameworks. All times are the device's UTC clock.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Events/IEventManager.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventTrigger.h"
#include "Tarrow/Modules/CustomEventLib/Data.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibDataProvider.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibDebug.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibFrameworks.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibIosMig.h"
#include "Tarrow/Modules/CustomEventLib/RemoteConfig.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Tarrow::CustomEvents {

using Modules::CustomEventLib::ICustomEventLibDataProvider;

class CustomEventLib : public Module<CustomEventLib>,
                       public ICustomEventLib,
                       public ICustomEventLibDebug,
                       public ICustomEventLibIosMig {
    ENGINE_TYPE_NAME("Tarrow.CustomEvents.CustomEventLib")

public:
    static constexpr int CurrentVersion = 1;
    static constexpr std::string_view RemoteConfigKey = "custom_events_config";
    static constexpr double CheckTriggersIntervalSeconds = 60;
    static constexpr std::size_t RuleNameMaxLength = 40;
    static constexpr std::string_view VersionPrefs = "custom_event_lib_version";
    static constexpr std::string_view DataId = "custom_event_lib_data";
    static constexpr std::string_view CorruptDataId = "custom_event_lib_data_corrupt";
    static constexpr std::string_view ValueTrackerName = "CustomEventLib - ValueTracker";

    // Once; later calls return at once. The frameworks must outlive the module.
    void Initialize(Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem,
                    std::shared_ptr<ICustomEventLibDataProvider> dataProvider, ICustomEventLibFrameworks* frameworks,
                    IEventManager& eventManager);
    bool Inited() const { return inited_; }
    ICustomEventLibFrameworks* Frameworks() const { return frameworks_; }

    std::int32_t NumDaysSinceInstallation() override;
    std::int64_t TotalDailySessions() override;
    std::int64_t TotalMinutesPlayed() override;
    std::int64_t NumSessionsPlayedSinceInstallation() override;
    std::int64_t TotalStartGame() override;
    std::int64_t TotalEndGame() override;
    float InterstitialRatio() override;
    float AllAdsRatio() override;
    std::int64_t CumulativeLtv() override;

    void IncreaseEventDebug(CustomEventTrigger eventType, int amount, bool checkEvents) override;
    Data& GetData() override { return data_; }
    void Save() override { SaveData(data_); }

    void CheckTriggers();
    void OnGameStarted();
    void OnGameRoundFinished();
    void IncreasePlaytime(int seconds);
    void SetData(Data data) { data_ = std::move(data); }
    const RemoteConfig& GetConfig() const { return config_; }

    // Reads the remote value and, when there is one, applies it, stores the record and checks.
    void ApplyRemoteConfig();
    // Makes the rule set in `json` current and prunes it, without saving or checking. A text that is
    // no rule set raises and keeps the current set; JSON null keeps it too (logged).
    void ApplyRemoteConfig(std::string_view json);

    static bool HasCustomEventsData();
    static std::optional<int> GetStoredVersion();
    // The stored record, a repaired one when it does not read, a new one when there is none.
    static Data LoadData();
    static void SaveData(const Data& data);
    static void ClearData();
    static std::string ValidateConditionName(const std::string& name);
    static DateTime CurrentDateTime() { return DateTime::UtcNow(); }
    static void Log(std::string_view text, bool force = false);

private:
    // Only through the import's interface.
    void IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) override;
    void IncreaseEventInternal(CustomEventTrigger eventType, int amount, bool checkEvents);
    void RegisterStartSession();
    void ClearTriggeredConditions();
    void SendAwaitingEvents();
    void AppendCounters();
    void AppendReportTail();
    Engine::Routine CheckTriggersLoop();
    bool Focused() const;

    ICustomEventLibFrameworks* frameworks_ = nullptr;
    Data data_;
    RemoteConfig config_;
    Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem_ = nullptr;
    std::shared_ptr<ICustomEventLibDataProvider> dataProvider_;
    std::string log_;
    bool inited_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Tarrow::CustomEvents
