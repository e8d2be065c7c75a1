/*
 * Answers questions about the device and opens links and mail, choosing the path by the running
 * platform on each call. Android and iOS questions go to NativeAndroid and NativeIos, the rest to
 * the device profile. The contact mail runs through several of these: OpenContactUs builds the
 * subject and the body from device, app and localization data, then the composer escapes them into
 * a mailto address or hands them to iOS. The running platform is the one piece of state held by
 * the class.
 */
#include "Tarrow/Native/Native.h"

#include <cctype>
#include <stdexcept>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Native/AndroidDeclination.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "Tarrow/Native/NativeIos.h"
#include "Tarrow/Utilities/StringHelper.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "localization/LocalizationController.h"
#include "platform/android/DesktopUrlOpener.h"

namespace Tarrow {

using Quorvin::Localization::Core::LocalizationController;

namespace {

// The names in braces must match those GetEmailBody replaces; one without a match would stay in
// the mail as written.
constexpr std::string_view kEmailBodyTemplate =
    "Writing a few suggestions to improve your game or just to say hi :)"
    "\n\n\n\n\n\n\n\n\n\n\n\n"
    "Contact Us Details:\n"
    "App Name: {appName}\n"
    "Device Model: {deviceModel}\n"
    "Operation System: {operationSystem}\n"
    "Language: {language}\n"
    "Device Language: {deviceLanguage}\n"
    "Country: {countryCode}\n"
    "App Version: {appVersion}\n"
    "Screen Dimension: {screenDimension}";

std::string Replace(const std::string& text, std::string_view placeholder,
                    const std::optional<std::string>& value) {
    // When the replacement yields no text, the input is kept, so a chain of calls never loses the
    // text built so far.
    return StringHelper::ReplaceIgnoreCase(text, placeholder, value ? OptionalText(*value) : std::nullopt)
        .value_or(text);
}

std::string OperatingSystem(const Platform::DeviceProfile& device) {
    return "Android OS API-" + std::to_string(device.SdkLevel);
}

}  // namespace

Platform::DeviceProfile Native::Device() {
    const auto& profile = ServiceLocator<Platform::DeviceProfile>::Instance();
    // Returns a copy, so a caller that needs several consistent values should take it once, as
    // GetEmailBody does.
    return profile ? *profile : Platform::DeviceProfile::Default();
}

std::string Native::PlatformName() {
    if (IsRunOnAndroid()) return "Android";
    if (IsRunOnIos()) return "iOS";
    return ToString(runningPlatform_);
}

std::string Native::CountryCode() {
    if (IsRunOnAndroid()) return NativeAndroid::GetCountryCode();
    if (IsRunOnIos()) return NativeIos::GetCountryIso2Code();
    // Off Android and iOS the country is derived from the device language, not from a location,
    // and is empty when the language has no code.
    std::string code = LocalizationController::GetISOCountryCodeFromLanguage(Device().Language).value_or("");
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string Native::DeviceModel() {
    if (IsRunOnIos()) return NativeIos::DeviceModel(Device().DeviceModel);
    return Device().DeviceModel;
}

bool Native::IsNetworkAvailable() {
    // Reads the state recorded in the profile and sends no request, so true does not promise that
    // a server answers.
    return Device().Reachability != Platform::NetworkReachability::NotReachable;
}

bool Native::IsPhone() {
    if (IsRunOnAndroid()) return NativeAndroid::IsPhone();
    if (IsRunOnIos()) return NativeIos::IsIPhone();
    // Off Android and iOS both this and IsTablet answer false, so a caller must not take "not a
    // phone" to mean "tablet".
    return false;
}

bool Native::IsTablet() {
    if (IsRunOnAndroid()) return NativeAndroid::IsTablet();
    if (IsRunOnIos()) return NativeIos::IsIPad();
    return false;
}

float Native::ScreenWidthInDP() {
    if (IsRunOnAndroid()) return NativeAndroid::GetScreenWidthInDP();
    if (IsRunOnIos()) return NativeIos::GetScreenWidthInDP();
    // Pixels stand in for dp here, which makes the factor of both conversions 1 for a non-zero
    // width.
    return static_cast<float>(Device().ScreenWidth);
}

float Native::ScreenHeightInDP() {
    if (IsRunOnAndroid()) return NativeAndroid::GetScreenHeightInDP();
    if (IsRunOnIos()) return NativeIos::GetScreenHeightInDP();
    return static_cast<float>(Device().ScreenHeight);
}

// Both conversions take the width's factor; heights use the same one.
float Native::ConvertDPToPixels(float valueInDp) {
    // With 1080 pixels across 360 dp the factor is 3, so 10 dp become 30 pixels; ConvertPixelsToDP
    // takes the inverse and turns 30 pixels back into 10 dp. The width in dp is asked for again on
    // each call.
    return static_cast<float>(Device().ScreenWidth) / ScreenWidthInDP() * valueInDp;
}

float Native::ConvertPixelsToDP(float valueInPixels) {
    return ScreenWidthInDP() / static_cast<float>(Device().ScreenWidth) * valueInPixels;
}

void Native::OpenSystemUrl(const std::string& url) {
    const auto& opener = ServiceLocator<Platform::Android::DesktopUrlOpener>::Instance();
    // Without an opener the request is logged and dropped; the caller gets no sign of it.
    if (!opener) {
        Debug::LogError("No system URL opener: " + url);
        return;
    }
    opener->Open(url);
}

void Native::OpenUrl(std::string_view url, std::string_view title) {
    if (IsRunOnAndroid()) return NativeAndroid::OpenUrl(url, title);
    if (IsRunOnIos()) return NativeIos::OpenUrl(url, title);
    // The title is not used on this path, as the system opener takes an address alone.
    OpenSystemUrl(std::string(url));
}

bool Native::OpenNativeEmailComposer(std::string_view recipient, std::string_view subject,
                                     std::string_view body) {
    if (IsRunOnIos()) return NativeIos::OpenEmailComposer(recipient, subject, body);
    // Each part is escaped by itself, before joining: a raw "&" in the subject would start a new
    // field, and the line breaks of the body must travel as "%0A".
    OpenSystemUrl("mailto:" + EscapeURL(recipient) + "?subject=" + EscapeURL(subject) +
                  "&body=" + EscapeURL(body));
    return true;
}

bool Native::OpenNativeEmailComposer(std::string_view subject, std::string_view body) {
    return OpenNativeEmailComposer(AndroidDeclination::Current().ContactUsEmail, subject, body);
}

bool Native::OpenContactUs() {
    // The subject and body are built inside the try as well, because AndroidDeclination::Current
    // throws when there is no manager.
    try {
        return OpenNativeEmailComposer(GetEmailSubject(), GetEmailBody());
    } catch (const std::exception& e) {
        Debug::LogError(std::string(ContactUsErrorPrefix) + ExceptionText::Full(e));
        return false;
    }
}

std::string Native::GetEmailSubject() {
    const std::string product = LocalizationController::ProductName();
    // An empty name is a missing one: its placeholder stays.
    const std::string& companyName = AndroidDeclination::Current().CompanyName;
    const auto company = companyName.empty() ? std::nullopt : std::optional<std::string>(companyName);
    const std::string platform = PlatformName();
    const std::string version = Device().AppVersion;

    // With the values Foo, Bar, Android and 1.2 the template becomes "Feedback Foo Bar Android
    // v1.2".
    std::string subject(EmailSubjectTemplate);
    subject = Replace(subject, "{appName}", product);
    subject = Replace(subject, "{companyName}", company);
    subject = Replace(subject, "{platform}", platform);
    subject = Replace(subject, "{appVersion}", version);
    // The finished text goes along as the fallback, and the raw values in a fixed order beside it.
    // A missing company is an empty string in that list, so the positions of the later values do
    // not move.
    return LocalizationController::Get(std::string(EmailSubjectKey), subject,
                                       {product, company.value_or(""), platform, version})
        .value_or(subject);
}

std::string Native::GetEmailBody() {
    const auto device = Device();
    const std::string product = LocalizationController::ProductName();
    const std::string model = DeviceModel();
    const std::string system = OperatingSystem(device);
    // The language set in the localization controller; the one below is the device's own, and the
    // two can differ.
    const std::string language = Platform::ToString(LocalizationController::CurrentLanguage());
    const std::string deviceLanguage = Platform::ToString(device.Language);
    const std::string version = device.AppVersion;
    const std::string dimension =
        TextFormat::Format("{0} x {1} pixels", device.ScreenWidth, device.ScreenHeight);

    std::string body(kEmailBodyTemplate);
    body = Replace(body, "{appName}", product);
    body = Replace(body, "{deviceModel}", model);
    body = Replace(body, "{operationSystem}", system);
    body = Replace(body, "{language}", language);
    body = Replace(body, "{deviceLanguage}", deviceLanguage);
    // CountryCode takes the platform path, so a failure there ends the whole body.
    body = Replace(body, "{countryCode}", CountryCode());
    body = Replace(body, "{appVersion}", version);
    body = Replace(body, "{screenDimension}", dimension);
    // The country code is in the template only.
    return LocalizationController::Get(std::string(EmailBodyKey), body,
                                       {product, model, system, language, deviceLanguage, version, dimension})
        .value_or(body);
}

std::string Native::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Reading bytes as unsigned keeps the shift below in the range 0 to 15 and isalnum defined. A
    // two-byte character such as C3 A9 becomes "%C3%A9", and a literal "+" becomes "%2B".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += "%20";  // the form style's "+", replaced
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

}  // namespace Tarrow
