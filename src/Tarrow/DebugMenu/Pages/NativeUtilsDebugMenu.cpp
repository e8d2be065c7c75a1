/*
 * Builds a page with platform facts and up to two buttons, clearing it first so a rebuild leaves
 * no old rows behind. The facts are gathered into one finished string while the page is built, so
 * a later change to them shows only after another rebuild. The contact button turns to a popup
 * when the platform call reports failure.
 */
#include "Tarrow/DebugMenu/Pages/NativeUtilsDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"

namespace Tarrow::DebugMenu::Pages {

namespace {

const DebugPageRegistrar<NativeUtilsDebugMenu> registrar;

}  // namespace

void NativeUtilsDebugMenu::RebuildPage() {
    ClearPage();
    // The handler goes to NativeAndroid, so other platforms get the page without this button.
    if (Native::IsRunOnAndroid()) AddButton("Open Store", Bind("OpenStore", [] { NativeAndroid::OpenStore(); }));
    AddButton("Contact Us", Bind("ContactUs", [this] { ContactUs(); }));
    AddLongText("Info", GetInfo());
}

void NativeUtilsDebugMenu::ContactUs() {
    if (!Native::OpenContactUs()) Modules::NativePopups::NativePopups::Notify("Error", "No email composer", "Close", [] {});
}

std::string NativeUtilsDebugMenu::GetInfo() {
    const auto device = Native::Device();
    const float width = static_cast<float>(device.ScreenWidth);
    const float height = static_cast<float>(device.ScreenHeight);
    const float widthDp = Native::ScreenWidthInDP();
    const float heightDp = Native::ScreenHeightInDP();
    // One pixels-per-dp factor, taken from the width, serves both directions.
    const float pixelsPerDp = width / widthDp;
    // The inverse factor: 1080 pixels over 360 dp give 3 pixels per dp and 1/3 dp per pixel, so a
    // height of 2400 pixels converts to 800 dp.
    const float dpPerPixel = widthDp / width;
    std::string text;
    DebugValueText::AppendValue(text, "Country Code", Native::CountryCode());
    text += "\n";
    DebugValueText::AppendValue(text, "Screen Width in Pixels", device.ScreenWidth);
    DebugValueText::AppendValue(text, "Screen Height in Pixels", device.ScreenHeight);
    DebugValueText::AppendValue(text, "Converted Screen Width in Pixels", widthDp * pixelsPerDp);
    // The converted width returns the real width by construction, apart from rounding. The height
    // differs from the reported one when the two directions do not share one density.
    DebugValueText::AppendValue(text, "Converted Screen Height in Pixels", heightDp * pixelsPerDp);
    text += "\n";
    DebugValueText::AppendValue(text, "Screen Width in DP", widthDp);
    DebugValueText::AppendValue(text, "Screen Height in DP", heightDp);
    DebugValueText::AppendValue(text, "Converted Screen Width in DP", dpPerPixel * width);
    DebugValueText::AppendValue(text, "Converted Screen Height in DP", dpPerPixel * height);
    text += "\n";
    DebugValueText::AppendValue(text, "Is Phone", Native::IsPhone());
    DebugValueText::AppendValue(text, "Is Tablet", Native::IsTablet());
    return DebugColorHelper::Gray(text);
}

}  // namespace Tarrow::DebugMenu::Pages
