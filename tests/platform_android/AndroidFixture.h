/*
 * Publishes a device profile, a URL opener and an app configuration through the service locators,
 * and clears them again after the test. The locators, the running platform and the localization
 * controller are static state that outlives a fixture, so the destructor has to put back whatever
 * a test may have changed.
 */
#pragma once
// A desktop Android device for one test: the profile is the engine's device and answers the Java
// stand-ins; addresses are recorded, not opened.

#include <gtest/gtest.h>

#include <memory>

#include "Tarrow/Adapters/AndroidAppDeclination.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "localization/LocalizationController.h"
#include "platform/LogSink.h"
#include "platform/android/DesktopAndroid.h"

class AndroidFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so android can hand out its opener here.
    AndroidFixture() {
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
        Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(android.SharedUrlOpener());
        Tarrow::ServiceLocator<Tarrow::AndroidAppDeclination>::SetInstance(configuration);
        Platform::LogSink::Instance().SetEcho(false);
        Quorvin::Localization::Core::LocalizationController::SetPlatform(nullptr, profile->Language,
                                                                         "Hearts");
    }
    ~AndroidFixture() override {
        // Tests may switch to another platform; the next one expects to start on Android.
        Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
        // Runs while android still exists, since members are destroyed only after the destructor's
        // body.
        Tarrow::NativeAndroid::ReleaseNativeClass();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Tarrow::AndroidAppDeclination>::SetInstance(nullptr);
        Quorvin::Localization::Core::LocalizationController::Reset();
    }

    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
    std::shared_ptr<Tarrow::AndroidAppDeclination> configuration =
        std::make_shared<Tarrow::AndroidAppDeclination>(Tarrow::AndroidAppDeclination{
            "Quorvin", "support@quorvin.example", "https://quorvin.example/terms",
            "https://quorvin.example/privacy"});
    // Declared after profile because it is built from it.
    Platform::Android::DesktopAndroid android{profile};
};
