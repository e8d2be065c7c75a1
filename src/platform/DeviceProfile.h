#pragma once
// The device the desktop build pretends to be: every fact the app asks the phone about. Profiles are
// JSON files under assets/devices/, chosen by name; the built-in default is a portrait phone with a top
// notch. Members are plain values so that tests can turn, resize or disconnect the device at run time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DeviceLanguage.h"

namespace Platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The notification permission from Android 13 on: never asked, granted, declined once (Android then shows
// its rationale flag) or declined for good (no question is shown again).
enum class NotificationPermission { NotAsked, Granted, DeclinedOnce, DeclinedForGood };

// Screen pixels, origin at the bottom-left corner.
struct ScreenRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    bool operator==(const ScreenRect&) const = default;
};

struct DeviceProfile {
    // A device whose smaller side is above this many dp is a tablet; 600 itself is a phone.
    static constexpr float kTabletMinDp = 600;
    // The largest screen side a profile may declare: the renderers allocate a frame of the screen's size.
    static constexpr int kMaxScreenSide = 16384;

    std::string Name = "phone";
    int ScreenWidth = 1080;  // pixels
    int ScreenHeight = 1920;
    float Density = 2.625f;                 // pixels per dp
    ScreenRect SafeArea{0, 0, 1080, 1824};  // 96 px notch at the top
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    DeviceLanguage Language = DeviceLanguage::English;
    std::string CountryCode = "US";
    std::string DeviceModel = "Generic Android Phone";
    std::string DeviceUniqueId = "5d0c9e1f7a3b4c2d8e6f0a1b2c3d4e5f";
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string AppVersion = "1.0.0";
    std::string BundleId = "com.tarrow.hearts";
    int SdkLevel = 33;
    NotificationPermission NotificationPermissionState = NotificationPermission::NotAsked;
    // Below Android 13 notifications are on unless the user switched them off in the settings.
    bool NotificationsEnabled = true;
    std::vector<std::string> InstalledPackages;

    float ScreenWidthDp() const { return static_cast<float>(ScreenWidth) / Density; }
    float ScreenHeightDp() const { return static_cast<float>(ScreenHeight) / Density; }
    bool IsTablet() const;
    bool IsPhone() const { return !IsTablet(); }

    bool operator==(const DeviceProfile&) const = default;

    static DeviceProfile Default() { return DeviceProfile{}; }

    // A profile from its JSON text; members the text leaves out keep the default's values. Raises
    // std::runtime_error naming the first problem.
    static DeviceProfile FromJson(std::string_view text);

    // The profile `name` from `devicesFolder`/`name`.json; a missing or malformed file is logged at
    // error level and gives the default.
    static DeviceProfile Load(const std::string& devicesFolder, std::string_view name);
};

const char* ToString(ScreenOrientation orientation);
const char* ToString(NetworkReachability reachability);
const char* ToString(NotificationPermission permission);
// The permission by its name; none for any other text.
std::optional<NotificationPermission> ParseNotificationPermission(std::string_view name);

}  // namespace Platform
