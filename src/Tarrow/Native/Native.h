#pragma once
// The library's one entry point for facts about the device and for handing the user over to the
// operating system. Each operation takes the Android, iOS or other-platform path by the running
// platform; this build is the Android build.

#include <string>
#include <string_view>

#include "Tarrow/Native/RuntimePlatform.h"
#include "platform/DeviceProfile.h"

namespace Tarrow {

class Native {
public:
    static constexpr bool IsIos = false;
    static constexpr bool IsAndroid = true;

    static constexpr std::string_view EmailSubjectKey = "qv_contact_us_email_subject";
    static constexpr std::string_view EmailBodyKey = "qv_contact_us_email_body";
    static constexpr std::string_view EmailSubjectTemplate =
        "Feedback {appName} {companyName} {platform} v{appVersion}";
    static constexpr std::string_view ContactUsErrorPrefix = "Contact Company Error: ";

    static RuntimePlatform RunningPlatform() { return runningPlatform_; }
    static void SetRunningPlatform(RuntimePlatform platform) { runningPlatform_ = platform; }
    // The engine's device queries: the profile in ServiceLocator<Platform::DeviceProfile>, else the default.
    static Platform::DeviceProfile Device();

    static bool IsRunOnIos() { return runningPlatform_ == RuntimePlatform::IPhonePlayer; }
    static bool IsRunOnAndroid() { return runningPlatform_ == RuntimePlatform::Android; }
    static std::string PlatformName();
    static std::string CountryCode();
    static std::string DeviceModel();
    static bool IsNetworkAvailable();
    static bool IsPhone();
    static bool IsTablet();
    static float ScreenWidthInDP();
    static float ScreenHeightInDP();
    static float ConvertDPToPixels(float valueInDp);
    static float ConvertPixelsToDP(float valueInPixels);

    static void OpenUrl(std::string_view url, std::string_view title);
    // Always true off iOS: the system opener does not say whether a mail application took the address.
    static bool OpenNativeEmailComposer(std::string_view recipient, std::string_view subject,
                                        std::string_view body);
    // To the contact address of the Android app configuration.
    static bool OpenNativeEmailComposer(std::string_view subject, std::string_view body);
    // Logs any failure (also a missing app configuration) and answers false.
    static bool OpenContactUs();
    static std::string GetEmailSubject();
    static std::string GetEmailBody();

    // Form-style percent-encoding of UTF-8 with spaces as "%20" (a mail client shows "+" literally).
    static std::string EscapeURL(std::string_view text);

private:
    static void OpenSystemUrl(const std::string& url);

    static inline RuntimePlatform runningPlatform_ = RuntimePlatform::Android;
};

}  // namespace Tarrow
