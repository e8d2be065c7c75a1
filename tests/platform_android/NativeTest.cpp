/*
 * Checks how the answers of Native depend on the running platform: Android asks the Java utility
 * class, LinuxPlayer works in pixels and takes the country from the device language, and the calls
 * tried on IPhonePlayer throw. A test sets the profile, configuration or platform first, calls
 * Native, and then looks at the result, the addresses recorded by the opener or the bridge's
 * journal. The contact mail tests follow the subject, body and escaping through to the one address
 * that is opened.
 */
#include <gtest/gtest.h>

#include "AndroidFixture.h"
#include "Tarrow/Native/NativeIos.h"
#include "Tarrow/Native/NativeIosBridge.h"
#include "Tarrow/Native/NotImplementedException.h"
#include "platform/android/AndroidBridge.h"

using namespace Tarrow;
using Platform::Android::AndroidBridge;

namespace {

class NativeTest : public AndroidFixture {
protected:
    void SetDp(float widthDp, float heightDp) {
        // At density 2 half dp sizes are whole pixels: 600.5 dp becomes 1201, so the cast to int
        // loses nothing.
        profile->Density = 2;
        profile->ScreenWidth = static_cast<int>(widthDp * 2);
        profile->ScreenHeight = static_cast<int>(heightDp * 2);
    }
    std::vector<std::string> Opened() { return android.UrlOpener().Opened(); }
};

}  // namespace

TEST_F(NativeTest, AndroidAnswersComeFromTheJavaUtilityClass) {
    profile->CountryCode = "DE";
    EXPECT_TRUE(Native::IsRunOnAndroid());
    EXPECT_FALSE(Native::IsRunOnIos());
    EXPECT_EQ(Native::PlatformName(), "Android");
    EXPECT_EQ(Native::CountryCode(), "DE");
    EXPECT_FLOAT_EQ(Native::ScreenWidthInDP(), 1080 / 2.625f);
    // 10 dp times the default density of 2.625 is 26.25 pixels; the next line goes the other way.
    EXPECT_FLOAT_EQ(Native::ConvertDPToPixels(10), 26.25f);
    EXPECT_FLOAT_EQ(Native::ConvertPixelsToDP(26.25f), 10);
    auto calls = AndroidBridge::Instance().CallsTo(NativeAndroid::JavaClassName);
    ASSERT_FALSE(calls.empty());
    // The platform questions asked before it left no entry, so they were answered without Java.
    EXPECT_EQ(calls[0].Member, "GetCountryCode");
}

TEST_F(NativeTest, PhoneOrTabletByTheSmallerDpSide) {
    struct Case {
        float Width, Height;
        bool Tablet;
    };
    // A smaller side of exactly 600 dp is still a phone and 600.5 is already a tablet. The pair
    // 1000 x 600 shows that turning the device does not change the answer, and 1280 x 800 counts
    // by its 800.
    for (Case c :
         {Case{600, 1000, false}, Case{1000, 600, false}, Case{600.5f, 1000, true}, Case{1280, 800, true}}) {
        SetDp(c.Width, c.Height);
        EXPECT_EQ(Native::IsTablet(), c.Tablet) << c.Width << " x " << c.Height;
        EXPECT_EQ(Native::IsPhone(), !c.Tablet) << c.Width << " x " << c.Height;
    }
    // Each question reads both sides anew.
    AndroidBridge::Instance().ClearJournal();
    Native::IsPhone();
    EXPECT_EQ(AndroidBridge::Instance().CallsTo(NativeAndroid::JavaClassName).size(), 2u);
}

TEST_F(NativeTest, OtherPlatformsUsePixelsAndAreNeitherPhoneNorTablet) {
    Native::SetRunningPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Native::PlatformName(), "LinuxPlayer");
    EXPECT_FALSE(Native::IsPhone());
    EXPECT_FALSE(Native::IsTablet());
    // The density of 2.625 plays no part here: dp and pixels are the same number.
    EXPECT_FLOAT_EQ(Native::ScreenWidthInDP(), 1080);
    EXPECT_FLOAT_EQ(Native::ScreenHeightInDP(), 1920);
    EXPECT_FLOAT_EQ(Native::ConvertDPToPixels(17), 17);
    EXPECT_FLOAT_EQ(Native::ConvertPixelsToDP(17), 17);
    profile->Language = Platform::DeviceLanguage::German;
    EXPECT_EQ(Native::CountryCode(), "DE");  // from the device language, upper-cased
    Native::OpenUrl("https://quorvin.example/a", "ignored");
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://quorvin.example/a"});
    // The journal stays empty for the whole test, the OpenUrl call included; the opener was
    // reached without the Java class.
    EXPECT_TRUE(AndroidBridge::Instance().CallsTo(NativeAndroid::JavaClassName).empty());
}

TEST_F(NativeTest, IosEntriesFailAsNotImplementedExceptTheModelTable) {
    Native::SetRunningPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_THROW(Native::CountryCode(), NotImplementedException);
    // Throws, where LinuxPlayer simply answers false.
    EXPECT_THROW(Native::IsPhone(), NotImplementedException);
    EXPECT_EQ(NativeIos::DeviceModel("iPhone8,4"), "iPhone SE");
    EXPECT_EQ(NativeIos::DeviceModel("x86_64"), "Simulator");
    // An identifier that the table does not hold comes back unchanged.
    EXPECT_EQ(NativeIos::DeviceModel("iPhone99,1"), "iPhone99,1");
    EXPECT_THROW(NativeIos::IsIPhone4(), NotImplementedException);
    EXPECT_THROW(NativeIos::RemovePreferenceData("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::HasPreferenceSavedDataForKey("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::GetPreferenceInt("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::GetPreferenceBool("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::GetPreferenceString("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::GetPreferenceDouble("k"), NotImplementedException);
    EXPECT_THROW(NativeIos::GetDispatchedCustomEvents(), NotImplementedException);
}

TEST(NativeIosBridgeTest, PackedListsSplitAtSemicolonsKeepingEmptyParts) {
    struct Case {
        std::optional<std::string_view> packed;
        std::vector<std::string> parts;
    };
    // A missing and an empty string both give no parts. Otherwise n semicolons give n + 1 parts:
    // ";a;;b;" has four and yields five, three of them empty, and ";" yields two empty ones.
    const Case cases[] = {
        {std::nullopt, {}},
        {"", {}},
        {"a", {"a"}},
        {"a;b", {"a", "b"}},
        {";a;;b;", {"", "a", "", "b", ""}},
        {";", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NativeIosBridge::UnpackStringArray(c.packed), c.parts) << (c.packed ? *c.packed : "none");
}

TEST_F(NativeTest, OpenUrlGoesToJavaWithItsTitle) {
    Native::OpenUrl("https://quorvin.example/terms", "Terms");
    auto calls = AndroidBridge::Instance().CallsTo(NativeAndroid::JavaClassName, "OpenUrl");
    ASSERT_EQ(calls.size(), 1u);
    // The journal's text form puts string arguments in quotes, in the order they were passed.
    EXPECT_EQ(calls[0].ToString(),
              R"(com.tarrow.NativeUtility.OpenUrl("https://quorvin.example/terms", "Terms"))");
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://quorvin.example/terms"});
}

TEST_F(NativeTest, MailAddressEscapesSpacesAsPercent20AndPlusSigns) {
    EXPECT_TRUE(Native::OpenNativeEmailComposer("a b+c@x.example", "Hi there", "1+1 = 2\nok"));
    // A space must become %20, as a plus sign in a mailto address is not read as a space, and a
    // real plus must become %2B. So "1+1 = 2", a line break and "ok" turn into
    // 1%2B1%20%3D%202%0Aok.
    EXPECT_EQ(Opened(), std::vector<std::string>{
                            "mailto:a%20b%2Bc%40x.example?subject=Hi%20there&body=1%2B1%20%3D%202%0Aok"});
    // Escaping works on UTF-8 bytes, so this single letter gives two escapes.
    EXPECT_EQ(Native::EscapeURL("é"), "%C3%A9");
}

TEST_F(NativeTest, ContactUsMailsTheConfiguredAddressWithSubjectAndDeviceReport) {
    profile->CountryCode = "FR";
    profile->AppVersion = "2.3.1";
    ASSERT_TRUE(Native::OpenContactUs());
    // Stops the test here if nothing was opened, because the next line reads element 0.
    ASSERT_EQ(Opened().size(), 1u);
    const std::string address = Opened()[0];
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(
        address.rfind(
            "mailto:support%40quorvin.example?subject=Feedback%20Hearts%20Quorvin%20Android%20v2.3.1&body=",
            0),
        0u)
        << address;

    using Quorvin::Localization::Core::LocalizationController;
    auto settings = std::make_shared<Quorvin::Localization::Core::LocalizationSettings>();
    settings->englishLanguageDictionary =
        std::make_shared<Quorvin::Localization::Core::LocalizationDictionary>();
    LocalizationController::RegisterSettings(settings);
    // Sets the game's language only. The device stays English, so the two language lines of the
    // report can be told apart below. With just an English dictionary registered, the opening text
    // is still expected in English.
    LocalizationController::ChangeLanguageWithoutSave(Platform::DeviceLanguage::German);
    const std::string body = Native::GetEmailBody();
    EXPECT_EQ(
        body.rfind(
            "Writing a few suggestions to improve your game or just to say hi :)\n\n\n\n\n\n\n\n\n\n\n\n"
            "Contact Us Details:\nApp Name: Hearts\n",
            0),
        0u);
    EXPECT_NE(body.find("\nCountry: FR\nApp Version: 2.3.1\nScreen Dimension: 1080 x 1920 pixels"),
              std::string::npos);
    EXPECT_NE(body.find("\nLanguage: German\nDevice Language: English\n"), std::string::npos);
    EXPECT_EQ(body.back(), 's');  // no line break at the end
}

TEST_F(NativeTest, SubjectKeepsTheCompanyPlaceholderWhenTheConfigurationHasNoCompany) {
    // With an empty name the literal {companyName} stays in the subject instead of leaving a gap.
    configuration->Android.CompanyName.clear();
    EXPECT_EQ(Native::GetEmailSubject(), "Feedback Hearts {companyName} Android v1.0.0");
}

TEST_F(NativeTest, ContactUsWithoutAppConfigurationLogsAndAnswersFalse) {
    world->Destroy(configuration->Owner());
    Frame();
    // Capturing starts after the frame, so messages from the steps above cannot be taken for the
    // one expected from OpenContactUs.
    Platform::LogSink::Instance().StartCapture();
    EXPECT_FALSE(Native::OpenContactUs());
    auto logs = Platform::LogSink::Instance().TakeCaptured();
    Platform::LogSink::Instance().StopCapture();
    ASSERT_FALSE(logs.empty());
    // Only the prefix is fixed; the text after the colon may vary.
    EXPECT_EQ(logs.back().Message.rfind("Contact Company Error: ", 0), 0u) << logs.back().Message;
    EXPECT_TRUE(Opened().empty());
}
