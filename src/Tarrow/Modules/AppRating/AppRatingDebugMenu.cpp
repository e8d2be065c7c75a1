/*
 * Shows the rating module's record and lets a tester trigger its event or its popup. The module is
 * looked up again in each callback instead of being kept, so the page can be built while there is
 * none. A missing module then yields a notice in the data text and buttons that do nothing.
 */
#include "Tarrow/Modules/AppRating/AppRatingDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"

namespace Tarrow::Modules::AppRating {

namespace {
const DebugMenu::DebugPageRegistrar<AppRatingDebugMenu> registrar;
}  // namespace

std::string AppRatingDebugMenu::DataText() {
    const auto* module = AppRatingModule::Instance();
    if (!module) return DebugColorHelper::Yellow(std::string("Module is NULL"));
    const auto& data = module->Data();
    // The module can exist while its record is still unset, so this is checked apart from the
    // module and has its own notice.
    if (!data) return DebugColorHelper::Yellow(std::string("Data is NULL"));
    std::string text;
    DebugValueText::AppendValue(text, "LaunchCount", data->LaunchCount);
    DebugValueText::AppendValue(text, "EventCount", data->EventCount);
    DebugValueText::AppendValue(text, "RateClicked", data->RateClicked);
    DebugValueText::AppendValue(text, "DontShow", data->DontShow);
    DebugValueText::AppendDate(text, "DateReminderPressed", data->DateReminderPressed);
    DebugValueText::AppendDate(text, "DateFirstLaunched", data->DateFirstLaunched);
    // The version is optional: it is dereferenced only when set, and otherwise the null form is
    // printed.
    DebugValueText::AppendValue(text, "AppVersion",
                                data->AppVersion ? FormatArgument(*data->AppVersion) : FormatArgument(nullptr));
    return DebugColorHelper::Gray(text);
}

void AppRatingDebugMenu::Start() {
    ClearPage();
    AddText("Handled Manually", [] {
        const auto* module = AppRatingModule::Instance();
        // A missing module also reads "False" here; the data text below tells the two cases apart.
        return std::string(module && module->IsHandledManually() ? "True" : "False");
    });
    AddButton("Force Trigger Event", Bind("TriggerEvent", [] {
                  if (auto* module = AppRatingModule::Instance()) module->TriggerEvent();
              }));
    // Passed as a callback, so the text is built from the record when the page asks for it, not
    // fixed in Start.
    AddLongText("Data", [] { return DataText(); });
    AddButton("Show Popup", Bind("ShowRatingPopup", [] {
                  if (auto* module = AppRatingModule::Instance()) module->ShowRatingPopup();
              }));
}

}  // namespace Tarrow::Modules::AppRating
