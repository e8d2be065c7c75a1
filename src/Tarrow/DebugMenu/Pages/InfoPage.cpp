/*
 * Shows facts about the application, build and device, the state of the modules and the Firebase
 * token, and switches the frame-rate overlay. Start adds the rows; the fixed facts are gathered
 * once there, while the module state and the token are given as functions. GetInfo and
 * GetDynamicInfo both write into the StringBuilder shared by the pages, so each clears it first
 * and neither may run in the middle of the other. The overlay lives in the world and is held only
 * by a handle.
 */
#include "Tarrow/DebugMenu/Pages/InfoPage.h"

#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Builder/BuildNumber.h"
#include "Tarrow/Builder/BuildOptions.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/DebugMenu/DebugConsoleColors.h"
#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/TarrowInitializer.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Versioning/Version.h"
#include "engine/Assets/AssetStore.h"
#include "engine/World.h"
#include "localization/LocalizationController.h"

namespace Tarrow::DebugMenu::Pages {

namespace {
const DebugPageRegistrar<InfoPage> registrar;

// The engine facts the desktop build reports.
constexpr std::string_view OperatingSystem = "Android OS (desktop build)";
constexpr std::string_view EngineVersion = "Hearts engine 1.0";
constexpr std::string_view BuildGuid = "00000000000000000000000000000000";
}  // namespace

void InfoPage::Start() {
    // The row is kept so that a failed switch-on can turn it back off.
    profiler_ = AddToggle("Profiler", false, [this](bool on) { OnProfilerToggleChanged(on); });
    AddLongText("QV Version:", Versioning::Version::Get());
    AddState("Modules State:", &InfoPage::GetTarrowStatus);
    // Called here, so this text is fixed when the page starts; the next row passes its function
    // instead, as the token can arrive later.
    AddLongText("", GetInfo());
    AddLongText("", &InfoPage::GetDynamicInfo);
    AddButton("Email Token", Bind("EmailToken", &InfoPage::EmailToken));
    AddButton("Log Token", Bind("LogToken", &InfoPage::LogToken));
}

void InfoPage::OnProfilerToggleChanged(bool on) {
    // One overlay at most, also when code switches it on twice.
    if (auto* overlay = overlay_.Get()) GetWorld().Destroy(*overlay);
    // Cleared before anything can fail, so Overlay() gives null after a switch-off or a failed
    // load.
    overlay_ = nullptr;
    if (!on) return;
    const auto assets = ServiceLocator<Engine::AssetStore>::Instance();
    // A missing asset store is treated like a missing resource: both leave copy null and reach the
    // error below.
    Engine::GameObject* copy = assets ? assets->Instantiate(FrameRateOverlayPath, GetWorld()) : nullptr;
    if (!copy) {
        Debug::LogError("InfoPage: no \"FrameRateOverlay\" resource; the profiler stays off");
        // The switch says what is shown; the next switch on tries again.
        if (auto* row = profiler_.Get(); row && row->Toggle) row->Toggle->SetIsOnWithoutNotify(false);
        return;
    }
    overlay_ = copy;
}

// Picks the colour for the state of the initializer: error colour for an exception, green when the
// asynchronous part is done too, cyan when only the first part is, and the warning colour for
// whatever comes before.
Color InfoPage::GetTarrowStatus() {
    const auto* initializer = TarrowInitializer::Instance();
    if (!initializer) return DebugConsoleColors::WarningColor;
    // Tested ahead of ModulesCollected, so a failure during collection shows as an error and not
    // as a mere warning.
    if (initializer->Exception()) return DebugConsoleColors::ErrorColor;
    if (!initializer->ModulesCollected()) return DebugConsoleColors::WarningColor;
    // The further stage is tested first; the other way round, an initializer with both flags set
    // would stay cyan.
    if (initializer->AsyncInitialized()) return {0, 1, 0, 1};
    if (initializer->Initialized()) return {0, 1, 1, 1};
    return DebugConsoleColors::WarningColor;
}

// Joins the option names with commas and no spaces: two options give "A,B", none gives an empty
// string.
std::string InfoPage::GetBuildOptions() {
    std::string joined;
    for (const auto option : Builder::BuildOptions::GetBuildOptions()) {
        // The comma goes in front of each name but the first, so none is left at the end.
        if (!joined.empty()) joined += ",";
        joined += EnumNames::ToString(option);
    }
    return joined;
}

std::string InfoPage::GetInfo() {
    namespace Loc = Quorvin::Localization::Core;
    const auto device = Native::Device();
    const auto* declination = AppDeclinationManager::Instance();
    // The buffer may still hold another page's text. GetBuildOptions, called while it is being
    // filled, uses a string of its own and leaves it alone.
    DebugMenuPage::StringBuilder.clear();
    auto& text = DebugMenuPage::StringBuilder;
    // Without a declination manager the row stays, with an empty value.
    DebugValueText::AppendValue(text, "Company Name ", declination ? declination->CompanyName : std::string());
    DebugValueText::AppendValue(text, "Product Name ", Loc::LocalizationController::ProductName());
    DebugValueText::AppendValue(text, "Product Name Localized ", Loc::LocalizationController::ProductName());
    DebugValueText::AppendValue(text, "Identifier ", device.BundleId);
    DebugValueText::AppendValue(text, "Version ", device.AppVersion);
    DebugValueText::AppendValue(text, "Build Number", Builder::BuildNumber::GetBuildNumber());
    DebugValueText::AppendValue(text, "BuildGUID", BuildGuid);
    DebugValueText::AppendValue(text, "Build Options", GetBuildOptions());
    DebugValueText::AppendValue(text, "Device Language ", Platform::ToString(device.Language));
    DebugValueText::AppendValue(text, "Device Name ", device.Name);
    DebugValueText::AppendValue(text, "Device Model ", device.DeviceModel);
    DebugValueText::AppendValue(text, "Native.DeviceModel ", Native::DeviceModel());
    DebugValueText::AppendValue(text, "Operating System ", OperatingSystem);
    DebugValueText::AppendValue(text, "Engine Version ", EngineVersion);
    // Added only when Native reports Android, since the value comes from NativeAndroid.
    if (Native::IsRunOnAndroid()) DebugValueText::AppendValue(text, "Os version ", NativeAndroid::GetDeviceOsVersion());
    return DebugColorHelper::Gray(text);
}

// Gives "None" when there is no Firebase module and an empty string when the module has no token
// yet, so the two cases can be told apart on the page.
std::string InfoPage::GetFirebaseTokenId() {
    const auto* firebase = Modules::Firebase::FirebaseModule::Instance();
    if (!firebase) return "None";
    return firebase->FirebaseTokenID().value_or("");
}

std::string InfoPage::GetDynamicInfo() {
    DebugMenuPage::StringBuilder.clear();
    DebugValueText::AppendValue(DebugMenuPage::StringBuilder, "Firebase Token ID", GetFirebaseTokenId());
    return DebugColorHelper::Gray(DebugMenuPage::StringBuilder);
}

// Hands the token to the native composer as the body of the mail. Without a config the recipient
// is empty, and the composer is still asked to open.
void InfoPage::EmailToken() {
    const auto* config = TarrowConfig::Instance();
    const std::string recipient = config ? config->TestersEmail : std::string();
    // A false result means no composer could be opened; the popup tells the user, who would
    // otherwise see no reaction to the press.
    if (!Native::OpenNativeEmailComposer(recipient, EmailSubject, GetFirebaseTokenId()))
        Modules::NativePopups::NativePopups::Notify("Error", "No email composer", "Close", {});
}

void InfoPage::LogToken() {
    Debug::Log("Firebase Token Id: " + GetFirebaseTokenId());
}

}  // namespace Tarrow::DebugMenu::Pages
