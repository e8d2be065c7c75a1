/*
 * Builds the medium-rectangle tab around a test position kept in this object. The move buttons
 * change the numbers alone; the ad is shown there when the custom position button is pressed next,
 * and UpdateTab copies the numbers into the text row. Because the position is held here and not in
 * the rows, it survives a rebuild of the page.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/MrecAdDebugPageDebugData.h"

#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

void MrecAdDebugPageDebugData::PopulatePage() {
    Page.AddButton("Show mrec at custom x,y", Bind("Show", [this] {
                       if (auto* mrec = Ads::Mrec()) mrec->Show(_x, _y, true);
                   }),
                   true);
    AddBannerButtons([]() -> Wrappers::ABannerAd* { return Ads::Mrec(); },
                     {"Hide mrec", "Show MRec Top Centered", "Show MRec Bottom Centered",
                      "Remove all Mrec visibility bans"},
                     QVAdType::MediumRect);
    // Added with a fixed text, not a callback, so the control is kept for UpdateTab to refresh.
    _textControl = Page.AddLongText("Mrec Tests", PositionText());
    Page.AddButton("Show mrec on middle of screen with pixels", Bind("Show", [] {
                       // The size is read on every press, so a changed screen is measured anew.
                       // The halves are integers: 1080 by 1920 gives 540 and 960. The stored test
                       // position is left as it was.
                       const auto device = Native::Device();
                       if (auto* mrec = Ads::Mrec()) mrec->Show(device.ScreenWidth / 2, device.ScreenHeight / 2, true);
                   }),
                   false);
    // From the start, two presses up and one left give x -10 and y 20. Nothing clamps the values,
    // so they can turn negative or pass the screen's edge.
    Page.AddButton("Move mrec up", Bind("MoveUp", [this] { _y += MoveStep; }), true);
    Page.AddButton("Move mrec down", Bind("MoveDown", [this] { _y -= MoveStep; }), true);
    Page.AddButton("Move mrec left", Bind("MoveLeft", [this] { _x -= MoveStep; }), true);
    Page.AddButton("Move mrec right", Bind("MoveRight", [this] { _x += MoveStep; }), true);
    Page.AddLongText("Stats", [this] { return StatsText(QVAdType::MediumRect, "MediumRect"); });
    Page.AddLongText("Events", [this] {
        return EventsText({{"impressionMrec", &EventManager::ImpressionMrec}, {"clickMrec", &EventManager::ClickMrec}});
    });
    Page.AddLongText("Current Ad Unit Ids", [this] {
        return UnitIdText("MediumRect", [] {
            const auto* mrec = Ads::Mrec();
            return mrec ? mrec->AdUnitId() : std::nullopt;
        });
    });
    Page.AddLongText("Ad Bans", [this] { return AdBansText(QVAdType::MediumRect); });
}

std::string MrecAdDebugPageDebugData::PositionText() const { return TextFormat::Format("x: {0} y: {1}", _x, _y); }

void MrecAdDebugPageDebugData::UpdateTab() {
    // The row may be gone by now, so the handle is resolved on each call and an empty one is
    // skipped.
    if (auto* row = _textControl.Get()) row->SetValue(PositionText());
}

void MrecAdDebugPageDebugData::DisableTab() {
    auto* menu = MenuSystem.Get();
    // Either the menu or its placeholder can be absent, and both gaps end in doing nothing.
    if (auto* placeholder = menu ? menu->MrecPlaceholder.Get() : nullptr) placeholder->SetActive(false);
}

std::string MrecAdDebugPageDebugData::CommonlyNeededInfo() {
    // Guards the unchecked uses of the mediation and the module further down.
    if (auto problem = MediationProblem()) return *problem;
    const auto* unit = Commons.Mediation()->MediumRect();
    // The loaded test copes with a null unit, but the lambda does not and may run only for an
    // existing one.
    return UnitInfoText("MRec Ad", "MRec", unit, unit && unit->IsLoaded(),
                        [unit] { return std::optional<std::string>(unit->LatestAdResponseInfo()); },
                        Ads::Instance()->IsMrecVisible());
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
