/*
 * Runs Debug::Initialize against different gates, build flags and elapsed times, then reads the
 * result from the process-wide log sink or the breadcrumb flag. Each fixture case starts with a
 * fresh preference store and no gate; it may register a gate before or after initialisation and
 * then advance frames to reach the next look. Locators, sink and breadcrumb state outlive a case,
 * so teardown resets them. The last test runs without the world fixture, where no frames can drive
 * a later look.
 */
#include <memory>

#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/IDebugDeviceGate.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "WorldFixture.h"
#include "engine/StartupHooks.h"

using namespace Tarrow;

namespace {

class FakeGate : public IDebugDeviceGate {
public:
    explicit FakeGate(bool debugDevice) : debugDevice_(debugDevice) {}
    bool IsLocalDebugDevice() const override { return debugDevice_; }

private:
    bool debugDevice_;
};

class LoggingSwitchTest : public WorldFixture {
protected:
    void SetUp() override {
        store_ = std::make_shared<InMemoryPreferenceStore>();
        ServiceLocator<IPreferenceStore>::SetInstance(store_);
        ServiceLocator<IDebugDeviceGate>::SetInstance(nullptr);
        Debug::ResetBreadcrumbState();
    }
    void TearDown() override {
        ServiceLocator<IPreferenceStore>::SetInstance(nullptr);
        ServiceLocator<IDebugDeviceGate>::SetInstance(nullptr);
        Debug::ResetBreadcrumbState();
        // Cases leave the singleton sink switched off; turning it on again keeps later tests from
        // losing their log lines.
        Log().SetEnabled(true);
    }
    static Platform::LogSink& Log() { return Platform::LogSink::Instance(); }
    static void GateAppears(bool debugDevice) {
        ServiceLocator<IDebugDeviceGate>::SetInstance(std::make_shared<FakeGate>(debugDevice));
    }
    std::shared_ptr<InMemoryPreferenceStore> store_;
};

TEST_F(LoggingSwitchTest, GateThatAlreadyExistsDecidesAtOnce) {
    GateAppears(true);
    // The gate's yes outranks the false passed in; without a gate the same argument leaves the log
    // off.
    Debug::Initialize(false);
    EXPECT_TRUE(Log().IsEnabled());
    GateAppears(false);
    Frame(6);
    EXPECT_TRUE(Log().IsEnabled()) << "decided once, never again";
}

TEST_F(LoggingSwitchTest, DevelopmentBuildOnADeviceWithDebuggingSwitchedOff) {
    Debug::Initialize(true);
    EXPECT_TRUE(Log().IsEnabled());
    // 4.9 s and 0.1 s add up to the 5 s at which the gate is looked up again. Until then the build
    // flag's true stands, although the gate already says no.
    Frame(4.9);
    GateAppears(false);
    EXPECT_TRUE(Log().IsEnabled()) << "the next look comes 5 s after the first";
    Frame(0.1);
    EXPECT_FALSE(Log().IsEnabled());
}

TEST_F(LoggingSwitchTest, ShippedBuildOnAnOrdinaryDeviceStaysOff) {
    Debug::Initialize(false);
    EXPECT_FALSE(Log().IsEnabled());
    for (int i = 0; i < 3; ++i) Frame(5);
    GateAppears(false);
    Frame(5);
    EXPECT_FALSE(Log().IsEnabled());
}

TEST_F(LoggingSwitchTest, StoredBreadcrumbSwitchIsTheTemporaryValueUnlessDecided) {
    GateAppears(true);
    store_->SetInt(Debug::BreadcrumbsIdentifier, 1);
    Debug::Initialize(true);
    EXPECT_TRUE(Debug::BreadcrumbsEnabled());

    Debug::ResetBreadcrumbState();
    Debug::SetDefinitiveBreadcrumbValue(false);
    // Written again so that a stored 1 is there when Initialize runs, and false can only come from
    // the definitive value.
    store_->SetInt(Debug::BreadcrumbsIdentifier, 1);
    Debug::Initialize(true);
    EXPECT_FALSE(Debug::BreadcrumbsEnabled()) << "the definitive value wins";
}

TEST_F(LoggingSwitchTest, RegisteredAsACodeLoadedStartupHook) {
    // The user's switch makes the gate that the registered hooks create answer no.
    store_->SetInt("DEBUG_DISABLED", 1);
    // The sink starts opposite to the build flag, so in a non-debug build the final off state must
    // have been written after this line.
    Log().SetEnabled(!Debug::isDebugBuild());
    World().Start("", Engine::StartupHooks::Registered());
    Frame(5);
    EXPECT_TRUE(ServiceLocator<IDebugDeviceGate>::Instance()) << "the gate's own hook made it";
    EXPECT_FALSE(Log().IsEnabled());
    ServiceLocator<DebugMenu::DebugMenuRemoteConfig>::SetInstance(nullptr);
}

TEST(LoggingSwitchWithoutWorldTest, MissingGateWithoutAFrameLoopEndsTheCheckInsteadOfSpinning) {
    ServiceLocator<IDebugDeviceGate>::SetInstance(nullptr);
    LogCapture log;
    Debug::Initialize(true);
    EXPECT_TRUE(Platform::LogSink::Instance().IsEnabled());
    auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error);
    Debug::ResetBreadcrumbState();
}

}  // namespace
