/*
 * Keeps the rating record in the preferences and tests it against the rules whenever the
 * distraction queue or a manual trigger asks. Initialize loads the record, creates the prompt and
 * subscribes to its answers before it queues the evaluation, so an evaluation finds all of them in
 * place. Answers come back through ChangeOnMainThread, which edits data_ and saves it. OnDestroy
 * takes back the queue entry and the subscriptions, since both hold a plain pointer to the module.
 */
#include "Tarrow/Modules/AppRating/AppRatingModule.h"

#include <exception>
#include <limits>

#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/AppRating/AppRating.h"
#include "Tarrow/Modules/AppRating/AppRatingDataRecovery.h"
#include "Tarrow/Modules/AppRating/AppRatingPopupFactory.h"
#include "Tarrow/Modules/AppRating/IAppRatingCustomPopup.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/DateTimeBinary.h"
#include "engine/Handle.h"
#include "platform/PreferenceStore.h"

namespace Tarrow::Modules::AppRating {

namespace {

constexpr double kSecondsPerDay = 86'400;

// Fractional days, so a limit can be passed within a day: 43,200 seconds give 0.5, which is above
// MinDays (0) but not above CooldownDays (1). A moment in the future gives a negative number and
// passes neither.
double DaysSince(std::int64_t moment) {
    return DateTime::Now().SecondsSince(DateTimeBinary::FromBinary(moment)) / kSecondsPerDay;
}

}  // namespace

// Built anew for queueing and for dequeuing, with the same owner and name both times.
UserDistractionsHandler::DistractionAction AppRatingModule::DistractionAction() {
    return UserDistractionsHandler::DistractionAction(this, "TryShowAppRatingPopup", [this] { return TryShowAppRatingPopup(); });
}

void AppRatingModule::Initialize(bool isHandledManually, IEventManager* /*eventManager*/) {
    _isHandledManually = isHandledManually;
    data_ = LoadData();
    popup_ = AppRatingPopupFactory::CreateImplementation();
    SubscribeAnswers();
    if (!isHandledManually) {
        EventManager::Instance().EnqueueDistraction(DistractionAction(), 0);
        queued_ = true;
    }
}

std::optional<AppRatingModule::StoredData> AppRatingModule::LoadData() {
    try {
        if (auto stored = DataCacheLite::LoadData<StoredData>(DataPrefsKey)) return stored;
        return StoredData{};
    } catch (const std::exception& e) {
        // Failing here would end the module in this and every later run, and forget a "never" answer.
        auto* store = DataCacheStoragePrefs::Store();
        // The raw text is read before SaveData below overwrites the same key.
        const std::string stored = store ? store->GetString(DataPrefsKey) : std::string();
        Debug::LogError(std::string("AppRatingModule: the stored ") + DataPrefsKey + " cannot be read (" +
                        ExceptionText::Full(e) + "); it is kept under " + CorruptDataPrefsKey +
                        " and a new record carries what could be read");
        if (store) store->SetString(CorruptDataPrefsKey, stored);
        // data_ is set here, ahead of the assignment in Initialize, because SaveData writes only
        // what data_ holds.
        data_ = AppRatingDataRecovery::Recover(stored);
        SaveData();
        return data_;
    }
}

void AppRatingModule::SaveData() {
    if (data_) DataCacheLite::SaveData(DataPrefsKey, *data_);
}

void AppRatingModule::ChangeOnMainThread(std::function<void(StoredData&)> change) {
    // The handle is resolved when the task runs; an answer that arrives after the module is gone
    // changes nothing.
    Engine::Handle<AppRatingModule> self(this);
    ThreadManager::RunOnMainThread([self, change = std::move(change)] {
        auto* module = self.Get();
        if (!module) return;
        // SetData can leave the record empty. The answer then starts a default one, as SaveData
        // would otherwise skip it.
        if (!module->data_) module->data_ = StoredData{};
        change(*module->data_);
        module->SaveData();
    });
}

void AppRatingModule::SubscribeAnswers() {
    // The editor and dummy prompts lack this interface, so for them nothing is subscribed.
    auto* custom = dynamic_cast<IAppRatingCustomPopup*>(popup_.get());
    if (!custom) return;
    custom->OnRated().Subscribe(Delegate<void()>(this, "OnRated", [this] {
        ChangeOnMainThread([](StoredData& data) { data.RateClicked = true; });
    }));
    custom->OnNeverRemind().Subscribe(Delegate<void()>(this, "OnNeverRemind", [this] {
        // Unlike RateClicked, this flag survives a change of app version.
        ChangeOnMainThread([](StoredData& data) { data.DontShow = true; });
    }));
    custom->OnRemindMeLater().Subscribe(Delegate<void()>(this, "OnRemindMeLater", [this] {
        ChangeOnMainThread([](StoredData& data) { data.DateReminderPressed = DateTimeBinary::ToBinary(DateTime::Now()); });
    }));
}

void AppRatingModule::OnDestroy() {
    // Another instance may have taken the place since; only this module's own registration is
    // removed.
    if (AppRating::Instance().get() == static_cast<IAppRating*>(this)) AppRating::SetInstance(nullptr);
    if (queued_) EventManager::Instance().DequeueDistraction(DistractionAction());
    if (auto* custom = dynamic_cast<IAppRatingCustomPopup*>(popup_.get())) {
        custom->OnRated().Clear();
        custom->OnNeverRemind().Clear();
        custom->OnRemindMeLater().Clear();
    }
}

void AppRatingModule::TriggerEvent() {
    if (_isHandledManually) {
        TryShowAppRatingPopup();
        return;
    }
    Debug::LogError("AppRating popup set to be handled automatically, but event triggered manually.");
}

void AppRatingModule::ShowRatingPopup() {
    if (popup_) popup_->ShowRatingPopup();
}

void AppRatingModule::ForceShowPopup() {
    ShowRatingPopup();
}

bool AppRatingModule::TryShowAppRatingPopup() {
    if (!data_ || data_->DontShow) return false;
    StoredData& data = *data_;
    // Stops at the largest value, because signed overflow is undefined.
    if (data.EventCount < std::numeric_limits<std::int32_t>::max()) ++data.EventCount;
    const std::string version = Native::Device().AppVersion;
    // A record without a version differs from every version, so the first evaluation also comes
    // through here. The counts restart at 1, the present evaluation included, and an earlier
    // rating no longer blocks the prompt.
    if (data.AppVersion != version) {
        data.LaunchCount = 1;
        data.EventCount = 1;
        data.AppVersion = version;
        data.RateClicked = false;
    } else if (data.RateClicked) {
        return false;
    }
    // Zero means not yet set. The moment is written once and kept across app versions.
    if (data.DateFirstLaunched == 0) data.DateFirstLaunched = DateTimeBinary::ToBinary(DateTime::Now());
    // The limits must be exceeded, not just reached: with MinEvents at 10, the tenth evaluation of
    // a version fails and the eleventh can pass. A zero reminder moment means no cooldown is
    // running.
    if (Native::IsNetworkAvailable() && data.LaunchCount > MinLaunches && data.EventCount > MinEvents &&
        DaysSince(data.DateFirstLaunched) > MinDays &&
        (data.DateReminderPressed == 0 || DaysSince(data.DateReminderPressed) > CooldownDays)) {
        // The answer's handlers write the record.
        if (popup_) popup_->ShowRatingPopup();
        queued_ = false;
        return true;
    }
    // Saved after a refused evaluation too, so that the count grows from run to run.
    SaveData();
    return false;
}

}  // namespace Tarrow::Modules::AppRating
