/*
 * Sets up the process-wide services that native code looks up, then takes them down in an order
 * that lets late work finish. The constructor registers the profile and URL opener, then fills in
 * localization and the app configuration; a test adjusts these and moves time on with Frame. The
 * destructor waits for the UI thread, destroys the world, drains the main-thread queue and only
 * then clears the shared services.
 */
#pragma once
// A desktop Android device for one test: the profile is the engine's device and answers the Java
// stand-ins; addresses are recorded, not opened. A headless world on a manual clock holds the app
// configuration.

#include <gtest/gtest.h>

#include <memory>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "localization/LocalizationController.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/android/DesktopAndroid.h"

class AndroidFixture : public ::testing::Test {
protected:
    AndroidFixture() {
        Platform::MainThreadQueue::Instance().BindMainThread();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
        Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(android.SharedUrlOpener());
        Platform::LogSink::Instance().SetEcho(false);
        Quorvin::Localization::Core::LocalizationController::SetPlatform(nullptr, profile->Language,
                                                                         "Hearts");
        configuration =
            &world->CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        // From here on this local hides the fixture's android member, which the URL opener
        // registration above uses.
        auto& android = configuration->Android;
        android.CompanyName = "Quorvin";
        android.ContactUsEmail = "support@quorvin.example";
        android.UserAgreementLink = "https://quorvin.example/terms";
        android.PrivacyAndPolicyLink = "https://quorvin.example/privacy";
    }
    ~AndroidFixture() override {
        // Posted window work may still reach for the facade's class handle: let it finish first.
        android.UiThread().WaitIdle();
        // The world goes while the profile and URL opener are still registered; clock dangles from
        // here on.
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::Native::SetRunningPlatform(Tarrow::RuntimePlatform::Android);
        Tarrow::NativeAndroid::ReleaseNativeClass();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
        Quorvin::Localization::Core::LocalizationController::Reset();
    }

    // The clock moves before the step, so Frame(0.5) runs one step half a second later, not five
    // of 0.1.
    void Frame(double seconds = 0.1) {
        clock->AdvanceSeconds(seconds);
        world->Step();
    }

    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
    Platform::Android::DesktopAndroid android{profile};
    std::unique_ptr<Engine::ManualClock> ownedClock = std::make_unique<Engine::ManualClock>();
    // Taken before the next line moves ownedClock into the world and leaves it null; valid only
    // while the world lives.
    Engine::ManualClock* clock = ownedClock.get();
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(std::move(ownedClock));
    Tarrow::AppDeclinationManager* configuration = nullptr;
};
