/*
 * Clears the preferences, starts the initializer and reports its state with one line for each
 * module. InitializeTarrow first ties consent changes to UpdateModuleStatus, which passes the
 * consent on to the tracking SDKs. The report runs from GetTarrowStatusWithModules through
 * GetTarrowStatus to CountStatuses, and adds GetModuleInfo for each module. The first and the last
 * of that chain both write into the shared StringBuilder, so their order matters.
 */
#include "Tarrow/DebugMenu/Pages/MainPage.h"

#include <array>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "Tarrow/Versioning/Version.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::DebugMenu::Pages {

namespace {
const DebugPageRegistrar<MainPage> registrar;

std::string ExceptionFullText(const std::exception_ptr& error) {
    return ExceptionText::Full(error);
}
}  // namespace

void MainPage::Start() {
    AddText("QV Version:", Versioning::Version::Get());
    AddButton("Clear Player Prefs", Bind("ClearPlayerPrefs", &MainPage::ClearPlayerPrefs));
    AddButton("Initialize Tarrow", Bind("InitializeTarrow", &MainPage::InitializeTarrow));
    // Passed as a function, since the state of the modules changes after the page is built.
    AddLongText("Tarrow", &MainPage::GetTarrowStatusWithModules);
}

void MainPage::ClearPlayerPrefs() {
    if (const auto store = ServiceLocator<Platform::PreferenceStore>::Instance()) {
        store->DeleteAll();
        // Writes the deletion to storage; DeleteAll comes first so that the emptied store is what
        // gets saved.
        store->Save();
    }
}

// Reads the consent afresh and sets the SDKs to match. With `updated` false only the Crashlytics
// switch is set and the other three keep their state.
void MainPage::UpdateModuleStatus(bool updated) {
    const auto& targetedAds = Modules::Consent::ConsentManager::TargetedAds();
    // No targeted-ads consent object counts as no consent.
    const bool consent = targetedAds && targetedAds->IsConsentGiven();
    Platform::Sdk::Crashlytics::Instance().SetCrashlyticsCollectionEnabled(consent);
    if (!updated) return;
    // The sense is reversed here: without consent this gets true, while the two calls below get
    // false.
    Platform::Sdk::AppsFlyer::Instance().anonymizeUser(!consent);
    Platform::Sdk::FirebaseAnalytics::Instance().SetAnalyticsCollectionEnabled(consent);
    Platform::Sdk::Facebook::Instance().SetAutoLogAppEventsEnabled(consent);
}

void MainPage::InitializeTarrow() {
    // Every press subscribes again, as the page always has.
    if (const auto& targetedAds = Modules::Consent::ConsentManager::TargetedAds()) {
        // Both events run the same function, which reads the consent state itself and so needs no
        // argument to tell them apart. They are subscribed before Initialize, so a change of
        // consent during initialization is not missed.
        targetedAds->OnConsentWithdrawn().Subscribe(Delegate<void()>([] { UpdateModuleStatus(true); }, "UpdateModuleStatus"));
        targetedAds->OnConsentGiven().Subscribe(Delegate<void()>([] { UpdateModuleStatus(true); }, "UpdateModuleStatus"));
    }
    if (auto* initializer = TarrowInitializer::Instance()) initializer->Initialize();
}

// Names the status in its colour; waiting and warning share yellow.
std::string MainPage::StatusToString(ModuleStatus status) {
    const std::string name(EnumNames::ToString(status));
    switch (status) {
        case ModuleStatus::Initializing: return DebugColorHelper::Cyan(name);
        case ModuleStatus::Ready: return DebugColorHelper::Green(name);
        case ModuleStatus::Error: return DebugColorHelper::Red(name);
        case ModuleStatus::Disabled: return DebugColorHelper::White(name);
        case ModuleStatus::WaitingInitialization:
        case ModuleStatus::Warning: return DebugColorHelper::Yellow(name);
    }
    // Reached only by a value outside the listed ones, which keeps its plain name.
    return name;
}

// Checks from the earliest obstacle on: no initializer, an exception, modules not collected. Only
// after these is the module table counted.
std::string MainPage::GetTarrowStatus() {
    const auto* initializer = TarrowInitializer::Instance();
    if (!initializer) return DebugColorHelper::Yellow("Instance is NULL");
    // Before the check for collected modules, so that an exception which stopped the collection is
    // shown instead of a message that only says to wait.
    if (initializer->Exception()) return DebugColorHelper::Red(ExceptionFullText(initializer->Exception()));
    if (!initializer->ModulesCollected()) return DebugColorHelper::Yellow("Modules haven't been Collected yet");
    return CountStatuses(initializer->AllModules());
}

// Sums the modules by status into one coloured line, leaving out statuses with no module.
std::string MainPage::CountStatuses(const TarrowInitializer::ModuleTable& modules) {
    int ready = 0, warning = 0, initializing = 0, error = 0, disabled = 0, waiting = 0;
    for (const auto& module : modules) {
        switch (module->GetStatus()) {
            case ModuleStatus::Ready: ++ready; break;
            case ModuleStatus::Warning: ++warning; break;
            case ModuleStatus::Initializing: ++initializing; break;
            case ModuleStatus::Error: ++error; break;
            case ModuleStatus::Disabled: ++disabled; break;
            case ModuleStatus::WaitingInitialization: ++waiting; break;
        }
    }
    // Disabled and waiting modules do not count as a start: 3 waiting and 2 disabled still give
    // this message.
    if (ready == 0 && warning == 0 && initializing == 0 && error == 0)
        return DebugColorHelper::Yellow("Modules haven't been Initialized yet");
    StringBuilder.clear();
    const auto piece = [](int count, std::string (*color)(OptionalText), const char* format) {
        // StringBuilder is static, so the lambda reaches it without a capture.
        if (count > 0) StringBuilder += color(TextFormat::Format(format, count));
    };
    // Errors come first and the later pieces bring their own leading space: 1 error and 5 ready
    // read "Error 1 Ready 5". Without errors the line begins with a space.
    piece(error, &DebugColorHelper::Red, "Error {0}");
    piece(initializing, &DebugColorHelper::Cyan, " Initializing {0}");
    piece(disabled, &DebugColorHelper::White, " Disabled {0}");
    piece(warning, &DebugColorHelper::Yellow, " Warning {0}");
    piece(ready, &DebugColorHelper::Green, " Ready {0}");
    piece(waiting, &DebugColorHelper::Yellow, " Waiting {0}");
    return StringBuilder;
}

// An exception from initialization replaces both the status and the message of the module.
std::string MainPage::GetModuleInfo(const TarrowInitializer::ModuleInfo& module) {
    if (module.InitializingException) return DebugColorHelper::Red(ExceptionFullText(module.InitializingException));
    // The provider is optional; without one the message is empty and no trailing space is added
    // below.
    const std::string message = module.ModuleMessageProvider ? module.ModuleMessageProvider() : std::string();
    return StatusToString(module.GetStatus()) + DebugColorHelper::White(message.empty() ? "" : " " + message);
}

std::string MainPage::GetTarrowStatusWithModules() {
    // Taken before the buffer is cleared, because CountStatuses builds its line in the same
    // StringBuilder. Called during the appending below, it would wipe what is already there.
    const std::string summary = GetTarrowStatus();
    StringBuilder.clear();
    StringBuilder += "Status: " + summary + "\n\n";
    // Until the modules are collected the report ends after the summary, which already names the
    // reason.
    if (const auto* initializer = TarrowInitializer::Instance(); initializer && initializer->ModulesCollected())
        for (const auto& module : initializer->AllModules())
            StringBuilder += module->Name + " - " + GetModuleInfo(*module) + "\n";
    return DebugColorHelper::Gray(StringBuilder);
}

}  // namespace Tarrow::DebugMenu::Pages
