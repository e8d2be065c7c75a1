/*
 * Checks how a device profile comes from built-in defaults, from JSON text and from named files,
 * and how phone or tablet follows from its fields. FromJson lays the given members over the
 * defaults, while Load also turns any problem in the tested files into a logged error and the
 * complete default profile. As a failed load looks like a good default, the tests read the
 * captured log along with the result.
 */
#include "platform/DeviceProfile.h"

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/Files.h"

using Platform::DeviceLanguage;
using Platform::DeviceProfile;
using Platform::NetworkReachability;
using Platform::ScreenOrientation;

namespace {

const std::string kDevicesFolder = std::string(HEARTS_ASSETS_DIR) + "/devices";

TEST(DeviceProfileTest, DefaultIsAPortraitPhoneWithATopNotch) {
    DeviceProfile phone = DeviceProfile::Default();
    EXPECT_EQ(phone.Orientation, ScreenOrientation::Portrait);
    EXPECT_GT(phone.ScreenHeight, phone.ScreenWidth);
    EXPECT_TRUE(phone.IsPhone());
    EXPECT_FLOAT_EQ(phone.ScreenWidthDp(), phone.ScreenWidth / phone.Density);
    // The safe area's Y counts from the bottom edge, so what is left above it is the top inset. A
    // screen 2000 high with a safe area at 20 and 1900 high would leave 80.
    float topInset = phone.ScreenHeight - phone.SafeArea.Height - phone.SafeArea.Y;
    EXPECT_GT(topInset, 0);
    EXPECT_EQ(phone.SafeArea.Y, 0) << "the notch is at the top only";
    EXPECT_EQ(std::string(ToString(phone.Language)), "English");
    EXPECT_NE(phone.Reachability, NetworkReachability::NotReachable);
}

TEST(DeviceProfileTest, ShippedProfilesLoadAsThePhoneAndTheLandscapeTablet) {
    LogCapture log;
    // This equality alone would also hold if phone.json failed to load, since the fallback is the
    // same default. The empty error list at the end of the test rules that out.
    EXPECT_EQ(DeviceProfile::Load(kDevicesFolder, "phone"), DeviceProfile::Default())
        << "phone.json and the built-in default must not drift apart";

    DeviceProfile tablet = DeviceProfile::Load(kDevicesFolder, "tablet");
    EXPECT_EQ(tablet.Name, "tablet");
    EXPECT_EQ(tablet.Orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_GT(tablet.ScreenWidth, tablet.ScreenHeight);
    EXPECT_TRUE(tablet.IsTablet());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(DeviceProfileTest, FileValuesReplaceDefaultsAndLeftOutMembersKeepThem) {
    // The safe area has to lie within the screen: 10 + 1170 = 1180 of 1200 across and 20 + 1900 =
    // 1920 of 2000 up.
    DeviceProfile profile = DeviceProfile::FromJson(R"({
        "screenWidth": 1200, "screenHeight": 2000, "density": 2,
        "safeArea": {"x": 10, "y": 20, "width": 1170, "height": 1900},
        "language": "ChineseSimplified", "countryCode": "DE", "reachability": "NotReachable",
        "sdkLevel": 26, "installedPackages": ["com.tarrow.android.testapp"], "appVersion": "2.10.3.1"
    })");
    EXPECT_EQ(profile.ScreenWidth, 1200);
    EXPECT_EQ(profile.SafeArea, (Platform::ScreenRect{10, 20, 1170, 1900}));
    EXPECT_EQ(profile.Language, DeviceLanguage::ChineseSimplified);
    // Pins the enum's number as well as its name, so inserting or reordering languages before it
    // fails here.
    EXPECT_EQ(static_cast<int>(profile.Language), 40);
    EXPECT_EQ(profile.CountryCode, "DE");
    EXPECT_EQ(profile.Reachability, NetworkReachability::NotReachable);
    EXPECT_EQ(profile.SdkLevel, 26);
    EXPECT_EQ(profile.InstalledPackages, (std::vector<std::string>{"com.tarrow.android.testapp"}));
    EXPECT_EQ(profile.AppVersion, "2.10.3.1");
    // The JSON names neither the model nor the orientation, so both come from the default.
    EXPECT_EQ(profile.DeviceModel, DeviceProfile::Default().DeviceModel);
    EXPECT_EQ(profile.Orientation, ScreenOrientation::Portrait);
    // 1200 px at density 2 is exactly 600 dp: still a phone.
    EXPECT_TRUE(profile.IsPhone());
}

TEST(DeviceProfileTest, ChangesAtRunTimeAreSeenByTheDerivedValues) {
    DeviceProfile device = DeviceProfile::Default();
    // 1201 px at density 2 is 600.5 dp, just past the 600 dp that still counts as a phone. At
    // density 3 it is about 400 dp, a phone again, so the answer must be worked out on each call
    // and not stored.
    device.ScreenWidth = 1201;
    device.ScreenHeight = 1600;
    device.Density = 2;
    EXPECT_FLOAT_EQ(device.ScreenWidthDp(), 600.5f);
    EXPECT_TRUE(device.IsTablet());
    device.Density = 3;
    EXPECT_TRUE(device.IsPhone());
}

TEST(DeviceProfileTest, MalformedOrMissingProfilesLogAnErrorAndGiveTheDefault) {
    struct Case {
        const char* Name;
        const char* Json;  // nullptr: no file at all
    };
    // 99999999999 does not fit a 32-bit int, but 2000000000 does, so hugescreen has to be refused
    // by a check on the size itself. A single bad member discards the whole file, not just that
    // member.
    const Case cases[] = {
        {"missing", nullptr},
        {"notjson", "{\"screenWidth\": 10"},
        {"empty", ""},
        {"array", "[1, 2]"},
        {"wrongtype", R"({"screenWidth": "1080"})"},
        {"fraction", R"({"screenWidth": 1080.5})"},
        {"huge", R"({"screenHeight": 99999999999})"},
        {"hugescreen", R"({"screenWidth": 2000000000, "screenHeight": 2000000000,
                           "safeArea": {"x": 0, "y": 0, "width": 1, "height": 1}})"},
        {"zerodensity", R"({"density": 0})"},
        {"unknownlanguage", R"({"language": "Klingon"})"},
        {"languagecode", R"({"language": "en"})"},
        {"unknownorientation", R"({"orientation": "Sideways"})"},
        {"safeareaoutside", R"({"safeArea": {"x": 0, "y": 0, "width": 1080, "height": 2000}})"},
        {"lowercasecountry", R"({"countryCode": "us"})"},
        {"oneversionpart", R"({"appVersion": "3"})"},
        {"packagenotstring", R"({"installedPackages": [1]})"},
    };
    TempFolder folder;
    LogCapture log;
    for (const Case& c : cases) {
        // A null Json writes no file, while the empty case writes one with no content; both must
        // end in the default.
        if (c.Json) {
            ASSERT_TRUE(Platform::Files::WriteText(folder / (std::string(c.Name) + ".json"), c.Json));
        }
        EXPECT_EQ(DeviceProfile::Load(folder.Path(), c.Name), DeviceProfile::Default()) << c.Name;
        auto errors = log.Errors();
        ASSERT_FALSE(errors.empty()) << c.Name;
        // The capture spans the whole loop, so the newest error has to name this case; one left
        // from the case before would not do.
        EXPECT_NE(errors.back().find(c.Name), std::string::npos) << errors.back();
    }
    // This path does lead to the real tablet.json, so getting the default shows that the name was
    // refused and not that the file was absent.
    EXPECT_EQ(DeviceProfile::Load(kDevicesFolder, "../devices/tablet"), DeviceProfile::Default())
        << "a name is not a path";
}

}  // namespace
