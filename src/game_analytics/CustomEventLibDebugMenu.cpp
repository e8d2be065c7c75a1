/*
 * Builds a debug page over the custom event module: live status texts, buttons that change its
 * counters or data, and longer dumps of its record and rules. Start registers all entries once,
 * and each one looks the module up again when it is drawn or pressed, so the page may exist before
 * the module does. Whatever reads or changes the record goes through a check that the module is
 * initialised; otherwise buttons log a warning and the dumps stay empty. The two long dumps share
 * one text buffer, which each clears before use.
 */
#include "game_analytics/CustomEventLibDebugMenu.h"

#include <algorithm>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "game_analytics/CustomEventsIosMigrator.h"
#include "ui_toolkit/UiUtility.h"

namespace Hearts {

using Tarrow::DebugColorHelper;
using Tarrow::CustomEvents::CustomEventLib;
using Tarrow::CustomEvents::CustomEventTrigger;

namespace {

// The constructor of this object registers the page during static initialisation, so no other code
// here has to name the page.
const Tarrow::DebugMenu::DebugPageRegistrar<CustomEventLibDebugMenu> registrar;

std::string Bold(const std::string& text) {
    return UiToolkit::UiUtility::Bold(text);
}

// The module with its record loaded; none before that.
CustomEventLib* LoadedModule() {
    auto* module = CustomEventLib::Instance();
    return module && module->Inited() ? module : nullptr;
}

// "MM/dd/yyyy HH:mm:ss", as the other debug dates read.
std::string DateText(const Tarrow::DateTime& date) {
    // Cuts fixed positions out of the ISO text: "2024-03-07T15:04:05" gives "03/07/2024 15:04:05".
    // Anything after the 19th character is dropped. A shorter text is returned as it is, because
    // substr throws when its start lies past the end.
    const std::string iso = date.ToIsoString();
    if (iso.size() < 19) return iso;
    return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11, 8);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void CustomEventLibDebugMenu::Start() {
    AddText("Status", [] { return GetStatus(); });
    AddText("Frameworks", [] { return GetFrameworks(); });
    AddButton("Clear Data", Bind("ClearData", [] { ClearData(); }));
    AddButton("Send Test Event", Bind("SendTestEvent", [] { SendTestEvent(); }));
    // One button per enum value, so a new trigger gets its button without a change here. Played
    // seconds go up by 600 a press, which is ten minutes, and the other triggers by 1.
    for (const CustomEventTrigger trigger : Tarrow::EnumNames::Values<CustomEventTrigger>()) {
        const bool seconds = trigger == CustomEventTrigger::SecondsPlayed;
        const std::string name = Tarrow::EnumNames::ToString(trigger);
        // The lambda copies trigger, seconds and name, because it runs on a later press, when the
        // loop's variables are gone.
        AddButton((seconds ? "Add 600 " : "Add ") + name, Bind("IncreaseEventDebug", [trigger, seconds, name] {
                      auto* module = LoadedModule();
                      if (!module) {
                          Tarrow::Debug::LogWarning("Custom Event Lib: no module to count " + name);
                          return;
                      }
                      module->IncreaseEventDebug(trigger, seconds ? SecondsPlayedStep : 1, true);
                  }));
    }
    AddButton("Force Check Triggers", Bind("CheckTriggers", [] {
                  if (auto* module = LoadedModule()) module->CheckTriggers();
                  else Tarrow::Debug::LogWarning("Custom Event Lib: no module to check");
              }));
    AddLongText("Data", [] { return GetDataText(); });
    AddLongText("Events", [] { return GetEventsText(); });
    AddLongText("CustomEventsiOSConversion", [] { return GetMigrationText(); });
}

// Tells a missing module from one whose record is not loaded yet, which LoadedModule would merge
// into one case. GetData is reached only after both checks.
std::string CustomEventLibDebugMenu::GetStatus() {
    auto* module = CustomEventLib::Instance();
    if (!module) return DebugColorHelper::Yellow("Instance is NULL");
    if (!module->Inited()) return DebugColorHelper::Yellow("Data is NULL");
    const auto& data = module->GetData();
    const auto& rules = module->GetConfig().Conditions;
    // A slot in the rule list can be empty, so the filled ones are counted instead of taking the
    // list's size.
    const auto rulesCount = std::count_if(rules.begin(), rules.end(), [](const auto& rule) { return rule.has_value(); });
    return DebugColorHelper::Gray("Events " + DebugColorHelper::White(std::to_string(rulesCount)) + "\nTriggered " +
                                  DebugColorHelper::White(std::to_string(data.TriggeredConditions.size())) +
                                  "\nPending " +
                                  DebugColorHelper::White(std::to_string(data.WaitingToBeSentEvents.size())));
}

// Does not need the record, so it works before the module is initialised. Without senders it shows
// "Not Ready", and without a module it shows nothing.
std::string CustomEventLibDebugMenu::GetFrameworks() {
    auto* module = CustomEventLib::Instance();
    if (!module) return {};
    auto* frameworks = module->Frameworks();
    return frameworks && frameworks->AreFrameworksReady() ? DebugColorHelper::Green("Ready")
                                                          : DebugColorHelper::Yellow("Not Ready");
}

void CustomEventLibDebugMenu::ClearData() {
    auto* module = LoadedModule();
    if (!module) {
        Tarrow::Debug::LogWarning("Custom Event Lib: no module to clear");
        return;
    }
    // Counters, dates, pending names and triggered names all live in this one record, so a single
    // assignment replaces them together. Save follows at once, so the cleared record is what gets
    // saved.
    module->SetData(Tarrow::CustomEvents::Data{});
    module->Save();
}

void CustomEventLibDebugMenu::SendTestEvent() {
    auto* module = CustomEventLib::Instance();
    auto* frameworks = module ? module->Frameworks() : nullptr;
    if (!frameworks) {
        Tarrow::Debug::LogWarning("Custom Event Lib: no event senders for the test event");
        return;
    }
    // Goes straight to the senders, past the counters and rules, so it tests delivery alone and
    // works before the record is loaded.
    frameworks->SendEvent(TestEventName);
}

std::string CustomEventLibDebugMenu::GetDataText() {
    auto* module = LoadedModule();
    if (!module) return {};
    const auto& data = module->GetData();
    // The buffer outlives the call and is shared with GetEventsText, so it has to be cleared
    // first, and neither function may call the other while it is filling it. The return hands out
    // a copy, so a later call does not change text already given away.
    std::string& text = StringBuilder;
    text.clear();
    for (const auto& [trigger, value] : data.Events)
        text += DebugColorHelper::Gray(Tarrow::EnumNames::ToString(trigger)) + " " + Bold(std::to_string(value)) + "\n";
    Tarrow::DebugValueText::AppendValue(text, "Interstitial Ratio", module->InterstitialRatio());
    Tarrow::DebugValueText::AppendValue(text, "All Ads Ratio", module->AllAdsRatio());
    text += DebugColorHelper::Gray("Installation Date") + " " + Bold(DateText(data.InstalationDate)) + "\n";
    text += DebugColorHelper::Gray("Daily Session Time Stamp") + " " + Bold(DateText(data.DailySessionTimeStamp)) + "\n";
    return text;
}

std::string CustomEventLibDebugMenu::GetEventsText() {
    auto* module = LoadedModule();
    if (!module) return {};
    const auto& data = module->GetData();
    std::string& text = StringBuilder;
    text.clear();
    // Names come first as the record holds them, including those that no current rule has. The
    // rules follow, so a name with a matching rule is listed twice.
    for (const auto& name : data.WaitingToBeSentEvents) text += Bold(name) + " " + DebugColorHelper::Yellow("Pending") + "\n";
    for (const auto& name : data.TriggeredConditions) text += Bold(name) + " " + DebugColorHelper::Green("Triggered") + "\n";
    for (const auto& rule : module->GetConfig().Conditions) {
        if (!rule) continue;
        const std::string name = rule->ToString();
        // Pending is tested first, so a name found in both lists shows as pending.
        const std::string state = Contains(data.WaitingToBeSentEvents, name) ? DebugColorHelper::Yellow("Pending")
                                  : Contains(data.TriggeredConditions, name) ? DebugColorHelper::Green("Triggered")
                                                                             : DebugColorHelper::Gray("Not Triggered");
        text += Bold(name) + " " + state + "\n";
    }
    return text;
}

std::string CustomEventLibDebugMenu::GetMigrationText() {
    auto* migrator = CustomEventsIosMigrator::Instance();
    return migrator ? migrator->GetStateString() : std::string("CustomEventsiOSConversion not available");
}

}  // namespace Hearts
