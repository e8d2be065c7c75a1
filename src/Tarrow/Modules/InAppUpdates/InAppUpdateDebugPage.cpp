/*
 * Builds a debug page over the controller's current platform, showing its state and offering
 * buttons that drive it directly, without asking the day ladder. Start adds the fixed rows once
 * and either adds the download and completion buttons at once or subscribes to the events that
 * will call for them. The row callbacks look the controller and platform up on each call, so they
 * cope with either being gone or replaced. The added flags keep repeated events and presses from
 * adding a control twice.
 */
#include "Tarrow/Modules/InAppUpdates/InAppUpdateDebugPage.h"

#include <cmath>
#include <cstdio>

#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Modules/InAppUpdates/MockPlatform.h"
#include "engine/Ui/Button.h"

namespace Tarrow::Modules::InAppUpdates {

namespace {

// Registration happens through this object's construction, so nothing else here refers to it.
const DebugMenu::DebugPageRegistrar<InAppUpdateDebugPage> registrar;

InAppUpdateController* Controller() {
    return InAppUpdateController::Instance();
}

IPlatform* ThePlatform() {
    auto* controller = Controller();
    return controller ? controller->Platform() : nullptr;
}

}  // namespace

std::string InAppUpdateDebugPage::Percent(float share) {
    char text[32];
    // The share is a fraction, so 0.4567 becomes "45.7 %" and 1 becomes "100.0 %".
    std::snprintf(text, sizeof text, "%.1f %%", static_cast<double>(share) * 100);
    return text;
}

void InAppUpdateDebugPage::Start() {
    auto* controller = Controller();
    IPlatform* platform = ThePlatform();
    // The rows are decided once, here: a page started before the module is Ready keeps only this
    // message.
    if (!controller || controller->Status() != ModuleStatus::Ready || !platform) {
        AddText("InAppUpdates is not initialized.", std::string());
        return;
    }
    AddText("Last Checked Version", [] {
        const auto* module = Controller();
        return std::to_string(module ? module->LastCheckedVersion().value_or(0) : 0);
    });
    AddText("Days Since New Ver. Detected", [this] { return DaysSinceDetected(); });
    // Remembered so that OnDestroy can tell whether the controller still has the platform that was
    // subscribed to.
    subscribed_ = platform;
    // The check may have finished before the page was opened, and its event would not come again,
    // so the present state is read first. The completion button below follows the same pattern.
    if (platform->State() == UpdateState::Available)
        AddDownloadButton();
    else
        platform->OnCheckIfUpdateAvailable().Subscribe(
            Delegate<void(bool, int)>(this, "OnCheckIfUpdateAvailable", [this](bool available, int) {
                if (available) AddDownloadButton();
            }));
    if (auto* mock = dynamic_cast<MockPlatform*>(platform))
        AddButton("Create fake update", Bind("CreateFakeUpdate", [mock] {
                      const auto* module = Controller();
                      mock->GenerateFakeUpdate("available", (module ? module->LastCheckedVersion().value_or(0) : 0) + 1);
                  }));
    else
        AddButton("Check for update", Bind("CheckForUpdate", [] {
                      if (auto* current = ThePlatform()) current->CheckForUpdate();
                  }));
    if (platform->State() == UpdateState::Downloaded)
        AddCompleteButton();
    else
        platform->OnUpdateDownloaded().Subscribe(Delegate<void(UpdateState)>(
            this, "OnUpdateDownloaded", [this](UpdateState state) {
                if (state == UpdateState::Downloaded) AddCompleteButton();
            }));
    AddText("Current update state", [] {
        const auto* current = ThePlatform();
        return std::string(ToString(current ? current->State() : UpdateState::NotAvailable));
    });
    AddLongText("Info about update", [] {
        const auto* current = ThePlatform();
        return current ? current->GetAppUpdateInfo() : std::string();
    });
}

void InAppUpdateDebugPage::OnDestroy() {
    // The platform outlives the page: its events must not call a page that is gone.
    if (!subscribed_ || ThePlatform() != subscribed_) return;
    subscribed_->OnCheckIfUpdateAvailable().Unsubscribe(Delegate<void(bool, int)>(this, "OnCheckIfUpdateAvailable", [](bool, int) {}));
    subscribed_->OnUpdateDownloaded().Unsubscribe(Delegate<void(UpdateState)>(this, "OnUpdateDownloaded", [](UpdateState) {}));
}

std::string InAppUpdateDebugPage::DaysSinceDetected() {
    auto* controller = Controller();
    if (!controller) return "Never";
    // The date is read from storage until some text is found and then kept for the life of the
    // page. Missing text is tried again on the next call, while text that does not parse is
    // remembered as no date and shows "Never".
    if (!detectedRead_) {
        const std::string text = DataCacheStoragePrefs().GetString(InAppUpdateController::LastUpdateDetectedDateKey);
        if (!text.empty()) {
            detected_ = DateTime::ParseIso(text);
            detectedRead_ = true;
        }
    }
    if (!detected_) return "Never";
    const DateTime now = controller->TimeProvider()->Now();
    const auto utc = [](const DateTime& t) { return t.Kind() == DateTimeKind::Local ? t.ToUniversalTime() : t; };
    // Partial days are dropped, as in the controller: 200,000 seconds are about 2.3 days and show
    // as "2".
    return std::to_string(static_cast<long long>(std::trunc(utc(now).SecondsSince(utc(*detected_)) / 86'400)));
}

void InAppUpdateDebugPage::AddDownloadButton() {
    if (downloadAdded_) return;
    downloadAdded_ = true;
    download_ = AddButton("Download Update", Bind("DownloadUpdate", [this] { DownloadUpdate(); }));
}

void InAppUpdateDebugPage::AddCompleteButton() {
    if (completeAdded_) return;
    completeAdded_ = true;
    AddButton("Complete Update", Bind("CompleteUpdate", [] {
                  if (auto* current = ThePlatform()) current->TryCompletePendingUpdate();
              }));
}

void InAppUpdateDebugPage::DownloadUpdate() {
    // Blocks a second press, which would start another update flow. The pointer is null if no
    // download button has been added.
    if (download_ && download_->Button) download_->Button->SetInteractable(false);
    if (auto* current = ThePlatform()) current->HandleAvailableUpdate();
    // The flow is started on every call, but the progress row is added only on the first.
    if (progressAdded_) return;
    progressAdded_ = true;
    AddText("Download Progress", [] {
        const auto* current = ThePlatform();
        return Percent(current ? current->DownloadProgress() : 0);
    });
}

}  // namespace Tarrow::Modules::InAppUpdates
