#pragma once
// Decides when to ask the player to rate the game, from a small stored record (evaluations since this
// app version, first-use and remind-later moments, the rated and never flags), the network and four
// fixed rules, and shows the platform's prompt. Unless the game handles rating itself it waits in the
// user-distraction queue, which the end of a round runs; at most one prompt appears per run. The
// prompt's answers reach the record on the main thread, which saves it there. Moments are stored in the
// 64-bit binary form with the local-time bit.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Tarrow/Events/UserDistractionsHandler.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/AppRating/IAppRating.h"
#include "Tarrow/Modules/AppRating/IAppRatingPopup.h"
#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow::Modules::AppRating {

class AppRatingModule : public Module<AppRatingModule>, public IAppRating {
    ENGINE_TYPE_NAME("Tarrow.Modules.AppRating.AppRatingModule")

public:
    static constexpr const char* DataPrefsKey = "AppRatingModuleData";
    // Where a record that cannot be read is kept, as it was stored.
    static constexpr const char* CorruptDataPrefsKey = "AppRatingModuleData_corrupt";
    static constexpr int MinLaunches = 0;
    static constexpr int MinEvents = 10;
    static constexpr int MinDays = 0;
    static constexpr int CooldownDays = 1;

    struct StoredData {
        std::int32_t LaunchCount = 0;
        std::int32_t EventCount = 0;
        bool RateClicked = false;
        bool DontShow = false;
        std::int64_t DateReminderPressed = 0;
        std::int64_t DateFirstLaunched = 0;
        std::optional<std::string> AppVersion;

        bool operator==(const StoredData&) const = default;
    };

    void Initialize(bool isHandledManually, IEventManager* eventManager) override;
    void TriggerEvent() override;
    // Now, without the rules.
    void ShowRatingPopup();
    void ForceShowPopup();
    // The distraction: true when a prompt was shown.
    bool TryShowAppRatingPopup();

    const std::optional<StoredData>& Data() const { return data_; }
    std::optional<StoredData> GetData() const { return data_; }
    void SetData(std::optional<StoredData> data) { data_ = std::move(data); }
    IAppRatingPopup* Popup() const { return popup_.get(); }
    bool IsHandledManually() const { return _isHandledManually; }

    UserDistractionsHandler::DistractionAction DistractionAction();

protected:
    void OnDestroy() override;

private:
    std::optional<StoredData> LoadData();
    void SaveData();
    // Runs the change on the main thread and saves the record there.
    void ChangeOnMainThread(std::function<void(StoredData&)> change);
    void SubscribeAnswers();

    std::optional<StoredData> data_;
    std::shared_ptr<IAppRatingPopup> popup_;
    bool _isHandledManually = false;
    bool queued_ = false;
};

}  // namespace Tarrow::Modules::AppRating

template <>
struct Tarrow::JsonContract<Tarrow::Modules::AppRating::AppRatingModule::StoredData> {
    using T = Tarrow::Modules::AppRating::AppRatingModule::StoredData;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("LaunchCount", &T::LaunchCount), JsonField("EventCount", &T::EventCount),
                               JsonField("RateClicked", &T::RateClicked), JsonField("DontShow", &T::DontShow),
                               JsonField("DateReminderPressed", &T::DateReminderPressed),
                               JsonField("DateFirstLaunched", &T::DateFirstLaunched),
                               JsonField("AppVersion", &T::AppVersion));
    }
};
