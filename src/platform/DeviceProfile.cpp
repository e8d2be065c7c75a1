/*
 * Builds a device profile from JSON, starting from the defaults and overwriting only the members
 * present. FromJson reads each member through a typed helper that raises on a wrong type or range,
 * then Validate checks the rules that need the finished profile. Load wraps this for a named file
 * and turns failures into a logged error and the default profile, so its callers get a usable
 * profile or the default, never a half-read one. Name tables serve both the parsing and the
 * ToString functions.
 */
#include "DeviceProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "Files.h"
#include "JsonText.h"
#include "LogSink.h"

namespace Platform {

namespace {

using Json = nlohmann::ordered_json;

// Pairs an enum value with its text, so lookups do not depend on the enum's numbering.
template <typename Enum>
struct NamedValue {
    Enum Value;
    const char* Name;
};

constexpr NamedValue<ScreenOrientation> kOrientations[] = {
    {ScreenOrientation::Portrait, "Portrait"},
    {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
    {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
    {ScreenOrientation::LandscapeRight, "LandscapeRight"},
};
constexpr NamedValue<NetworkReachability> kReachabilities[] = {
    {NetworkReachability::NotReachable, "NotReachable"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
};
constexpr NamedValue<NotificationPermission> kNotificationPermissions[] = {
    {NotificationPermission::NotAsked, "NotAsked"},
    {NotificationPermission::Granted, "Granted"},
    {NotificationPermission::DeclinedOnce, "DeclinedOnce"},
    {NotificationPermission::DeclinedForGood, "DeclinedForGood"},
};

// A value missing from the table falls back to the first entry, so an orientation cast from 7
// reads "Portrait". A new enumerator therefore needs its table row.
template <typename Enum, std::size_t N>
const char* NameOf(const NamedValue<Enum> (&table)[N], Enum value) {
    for (const auto& entry : table)
        if (entry.Value == value) return entry.Name;
    return table[0].Name;
}

// Leaves by exception, so code after a call may rely on the check having passed. The key is quoted
// in the message, as in "density" must be > 0.
[[noreturn]] void Malformed(std::string_view key, std::string_view problem) {
    throw std::runtime_error("\"" + std::string(key) + "\" " + std::string(problem));
}

// Null means that the key is absent. A key with a JSON null is present and fails the type check of
// the reader that asked for it.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Leaves out untouched when the key is absent, which is how defaults survive; the other readers do
// the same. A number written as 3.0 is a floating-point value in JSON terms and is refused.
void ReadInt(const Json& object, const char* key, int& out) {
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_number_integer()) Malformed(key, "is not a whole number");
    // Non-negative numbers parse as unsigned, so each sign is range-checked in its own type.
    bool inRange = value->is_number_unsigned()
                       ? value->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                       : value->get<std::int64_t>() >= std::numeric_limits<int>::min();
    // 3000000000 parses as unsigned and exceeds 2147483647, so it is refused here instead of being
    // cut down to a wrong int.
    if (!inRange) Malformed(key, "is out of range");
    out = value->get<int>();
}

void ReadFloat(const Json& object, const char* key, float& out) {
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_number()) Malformed(key, "is not a number");
    out = value->get<float>();
    // A number that fits a double but not a float, such as 1e39, becomes infinity in the
    // conversion and is caught here.
    if (!std::isfinite(out)) Malformed(key, "is out of range");
}

void ReadString(const Json& object, const char* key, std::string& out) {
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_string()) Malformed(key, "is not a string");
    out = value->get<std::string>();
}

template <typename Enum, std::size_t N>
void ReadEnum(const Json& object, const char* key, const NamedValue<Enum> (&table)[N], Enum& out) {
    // ReadString also returns quietly for an absent key, which would leave name empty and fail the
    // lookup below, so absence is handled first.
    if (!Member(object, key)) return;
    std::string name;
    ReadString(object, key, name);
    auto it = std::find_if(std::begin(table), std::end(table),
                           [&](const auto& entry) { return name == entry.Name; });
    if (it == std::end(table)) Malformed(key, "has the unknown value \"" + name + "\"");
    out = it->Value;
}

// Two to four dot-separated whole numbers, the form that version comparisons read.
bool IsVersionText(std::string_view text) {
    // For "1.2.3" the loop takes "1", "2" and "3" and counts 3 parts. "1..2" and "1." fail on an
    // empty part, "1" has too few parts and "1.2.3.4.5" too many. The length of a part is not
    // limited.
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts >= 2 && parts <= 4;
}

// The name becomes part of a file path. Without dots and slashes it cannot point outside the
// devices folder: "../x" is refused, "tablet-10" passes.
bool IsProfileName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Runs after every member is read, because the safe area is compared with the screen size whatever
// their order in the text. The first broken rule raises.
void Validate(const DeviceProfile& profile) {
    if (profile.ScreenWidth <= 0 || profile.ScreenHeight <= 0)
        Malformed("screenWidth/screenHeight", "must be > 0");
    if (profile.ScreenWidth > DeviceProfile::kMaxScreenSide || profile.ScreenHeight > DeviceProfile::kMaxScreenSide)
        Malformed("screenWidth/screenHeight", "must be at most " + std::to_string(DeviceProfile::kMaxScreenSide));
    // Written as a negation so that NaN, for which every comparison is false, fails too. Density
    // divides the screen size in the dp methods, so zero must not pass.
    if (!(profile.Density > 0)) Malformed("density", "must be > 0");
    const ScreenRect& safe = profile.SafeArea;
    // Touching the screen's edges is allowed. A profile that changes only the screen to 720 x 1280
    // fails here, because it keeps the default safe area, whose width of 1080 exceeds 720; a
    // smaller screen needs its own safeArea.
    if (safe.X < 0 || safe.Y < 0 || safe.Width < 0 || safe.Height < 0 ||
        safe.X + safe.Width > static_cast<float>(profile.ScreenWidth) ||
        safe.Y + safe.Height > static_cast<float>(profile.ScreenHeight))
        Malformed("safeArea", "does not lie within the screen");
    const std::string& country = profile.CountryCode;
    if (country.size() != 2 ||
        !std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        Malformed("countryCode", "is not a two-letter upper-case code");
    if (!IsVersionText(profile.AppVersion)) Malformed("appVersion", "is not 2 to 4 dot-separated numbers");
    if (profile.SdkLevel <= 0) Malformed("sdkLevel", "must be > 0");
}

}  // namespace

const char* ToString(ScreenOrientation orientation) {
    return NameOf(kOrientations, orientation);
}

const char* ToString(NetworkReachability reachability) {
    return NameOf(kReachabilities, reachability);
}

const char* ToString(NotificationPermission permission) {
    return NameOf(kNotificationPermissions, permission);
}

// Needs the exact name, including case, as ReadEnum does, but reports a mismatch by an empty
// result, not an exception.
std::optional<NotificationPermission> ParseNotificationPermission(std::string_view name) {
    for (const auto& entry : kNotificationPermissions)
        if (name == entry.Name) return entry.Value;
    return std::nullopt;
}

// Uses the smaller side, so turning the device does not change the answer. The default gives 1080
// / 2.625, about 411 dp, a phone; 1600 x 2560 at density 2 gives 800 dp, a tablet.
bool DeviceProfile::IsTablet() const {
    return std::min(ScreenWidthDp(), ScreenHeightDp()) > kTabletMinDp;
}

DeviceProfile DeviceProfile::FromJson(std::string_view text) {
    const Json root = JsonText::ParseObject(text);

    DeviceProfile profile;
    ReadString(root, "name", profile.Name);
    ReadInt(root, "screenWidth", profile.ScreenWidth);
    ReadInt(root, "screenHeight", profile.ScreenHeight);
    ReadFloat(root, "density", profile.Density);
    // Members are read one by one, so a safeArea that gives only a height keeps the default x, y
    // and width.
    if (const Json* safe = Member(root, "safeArea")) {
        if (!safe->is_object()) Malformed("safeArea", "is not an object");
        ReadFloat(*safe, "x", profile.SafeArea.X);
        ReadFloat(*safe, "y", profile.SafeArea.Y);
        ReadFloat(*safe, "width", profile.SafeArea.Width);
        ReadFloat(*safe, "height", profile.SafeArea.Height);
    }
    ReadEnum(root, "orientation", kOrientations, profile.Orientation);
    // Not read by ReadEnum because the language names have their own table and parser. "Unknown"
    // is in that table, so a profile may state it.
    if (const Json* language = Member(root, "language")) {
        if (!language->is_string()) Malformed("language", "is not a string");
        auto parsed = ParseDeviceLanguage(language->get<std::string>());
        if (!parsed) Malformed("language", "is not a device language name");
        profile.Language = *parsed;
    }
    ReadString(root, "countryCode", profile.CountryCode);
    ReadString(root, "deviceModel", profile.DeviceModel);
    ReadString(root, "deviceUniqueId", profile.DeviceUniqueId);
    ReadEnum(root, "reachability", kReachabilities, profile.Reachability);
    ReadString(root, "appVersion", profile.AppVersion);
    ReadString(root, "bundleId", profile.BundleId);
    ReadInt(root, "sdkLevel", profile.SdkLevel);
    ReadEnum(root, "notificationPermission", kNotificationPermissions, profile.NotificationPermissionState);
    if (const Json* enabled = Member(root, "notificationsEnabled")) {
        if (!enabled->is_boolean()) Malformed("notificationsEnabled", "is not true or false");
        profile.NotificationsEnabled = enabled->get<bool>();
    }
    if (const Json* packages = Member(root, "installedPackages")) {
        if (!packages->is_array()) Malformed("installedPackages", "is not an array");
        // The list in the text replaces the default one; it is not added to it.
        profile.InstalledPackages.clear();
        for (const Json& package : *packages) {
            if (!package.is_string()) Malformed("installedPackages", "holds a value that is not a string");
            profile.InstalledPackages.push_back(package.get<std::string>());
        }
    }
    Validate(profile);
    return profile;
}

// Does not raise for a bad name, a missing file or malformed content; each is logged with its own
// message.
DeviceProfile DeviceProfile::Load(const std::string& devicesFolder, std::string_view name) {
    // Checked before the path is built, so no file is opened for a refused name.
    if (!IsProfileName(name)) {
        LogSink::Instance().Error("Device profile name \"" + std::string(name) +
                                  "\" is invalid; using the default");
        return Default();
    }
    std::string path = Files::Join(devicesFolder, std::string(name) + ".json");
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) {
        LogSink::Instance().Error("Device profile " + path + " not found; using the default");
        return Default();
    }
    try {
        // FromJson returns a complete profile or raises, so members read before the problem are
        // discarded with it.
        return FromJson(*text);
    } catch (const std::exception& e) {
        LogSink::Instance().Error("Device profile " + path + " is malformed (" + e.what() +
                                  "); using the default");
        return Default();
    }
}

}  // namespace Platform
