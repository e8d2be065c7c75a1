/*
 * Adds popup suppression and mailing to a console row. SetContent fills the row through the base
 * class and then has CheckSuppressionParameters set the suppress button's caption and click action
 * for that entry. The suppressed keys belong to LogConsoleManagerCustom, so rows with the same
 * message and stack trace share one setting, though another row's caption changes only when that
 * row is set again.
 */
#include "Tarrow/Modules/InAppConsole/LogConsoleItemCustom.h"

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleManagerCustom.h"
#include "Tarrow/Native/Native.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Tarrow::Modules::InAppConsole {

void LogConsoleItemCustom::Awake() {
    LogConsoleItem::Awake();
    // The cast gives null if the running manager is of another class; the suppress button then
    // stays without an action.
    debugLogManager = dynamic_cast<LogConsoleManagerCustom*>(Engine::LogConsoleManager::Instance());
    if (auto* button = emailButton.Get()) button->OnClick().AddListener([this] { EmailTo(); });
}

void LogConsoleItemCustom::SetContent(const Engine::LogConsoleEntry& entry, std::optional<std::string> timestamp,
                                      int index, bool expanded) {
    LogConsoleItem::SetContent(entry, std::move(timestamp), index, expanded);
    CheckSuppressionParameters(entry);
}

void LogConsoleItemCustom::CheckSuppressionParameters(const Engine::LogConsoleEntry& entry) {
    auto* button = suppressPopupTransform ? suppressPopupTransform->GetComponent<Engine::Ui::Button>() : nullptr;
    auto* manager = debugLogManager.Get();
    if (!button || !manager) return;
    const std::string key = LogConsoleManagerCustom::KeyOf(entry.Message, entry.StackTrace);
    const bool suppressed = manager->CheckIfSuppressed(key);
    if (auto* label = suppressPopupText.Get()) label->SetText(suppressed ? DiscloseLabel : SuppressLabel);
    // SetContent can run again on the same row with another entry. Without this removal, one click
    // would also act on the entries shown before.
    button->OnClick().RemoveAllListeners();
    // The entry, key and state are captured by value, because the caller's entry is only a
    // reference and may not last until the click.
    button->OnClick().AddListener([this, entry, key, suppressed] {
        auto* owner = debugLogManager.Get();
        if (!owner) return;
        if (suppressed)
            owner->RemoveFromSuppressedLogs(key);
        else
            owner->AddToSuppressedLogs(key);
        CheckSuppressionParameters(entry);
    });
}

std::string LogConsoleItemCustom::EmailSubject() {
    const auto* declination = AppDeclinationManager::Instance();
    const std::string product = declination ? declination->Android.AppName : std::string();
    const std::string company = declination ? declination->Android.CompanyName : std::string();
    // Without a declination both names are empty but the blanks remain, so version 1.2 gives two
    // blanks followed by "1.2".
    return product + " " + company + " " + Native::Device().AppVersion;
}

void LogConsoleItemCustom::EmailTo() {
    const std::string body = CopyText();
    if (body.empty()) return;
    Native::OpenNativeEmailComposer(TesterAddress, EmailSubject(), body);
}

}  // namespace Tarrow::Modules::InAppConsole
