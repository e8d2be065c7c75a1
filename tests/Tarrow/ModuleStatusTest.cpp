/*
 * Pins down how a module status is numbered, named, coloured and judged, and what the readiness
 * assertion throws. A table drives the conversions and the two checks for the six statuses, while
 * a fake module with a settable status feeds the assertion. The numbers and names are compared as
 * literals, so reordering or renaming an enumerator fails here.
 */
#include <gtest/gtest.h>

#include "Tarrow/Framework/DisableModuleException.h"
#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/InitializeModuleException.h"
#include "Tarrow/Framework/ModuleStatusHelper.h"

using namespace Tarrow;

namespace {

struct FakeModule : IModuleStatus {
    // The exception text below begins with this name, so the two must change together.
    static constexpr std::string_view kFullTypeName = "Tarrow.Modules.FakeModule";
    ModuleStatus status = ModuleStatus::WaitingInitialization;
    ModuleStatus Status() const override { return status; }
};

}  // namespace

TEST(ModuleStatusTest, ValuesNamesAndChecks) {
    struct Case {
        ModuleStatus status;
        int value;
        std::string name;
        bool ready, finished;
        std::string colored;
    };
    const Case cases[] = {
        {ModuleStatus::WaitingInitialization, 0, "WaitingInitialization", false, false,
         "<color=#FFFF62FF>WaitingInitialization</color>"},
        {ModuleStatus::Initializing, 1, "Initializing", false, false,
         "<color=#6CFFFDFF>Initializing</color>"},
        {ModuleStatus::Ready, 2, "Ready", true, true, "<color=#61FF72FF>Ready</color>"},
        {ModuleStatus::Error, 3, "Error", false, true, "<color=#FF7862FF>Error</color>"},
        {ModuleStatus::Warning, 4, "Warning", true, true, "<color=#FFFF62FF>Warning</color>"},
        {ModuleStatus::Disabled, 5, "Disabled", false, true, "Disabled"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.status), c.value);
        EXPECT_EQ(EnumNames::ToString(c.status), c.name);
        EXPECT_EQ(EnumNames::FromString<ModuleStatus>(c.name), c.status);
        EXPECT_EQ(ModuleStatusHelper::IsReady(c.status), c.ready) << c.name;
        EXPECT_EQ(ModuleStatusHelper::IsInitializationFinished(c.status), c.finished) << c.name;
        EXPECT_EQ(ModuleStatusHelper::ToStringColored(c.status), c.colored);
    }
    // A number outside the enum comes back as plain digits without a colour tag.
    EXPECT_EQ(ModuleStatusHelper::ToStringColored(static_cast<ModuleStatus>(9)), "9");
    EXPECT_EQ(EnumNames::FromString<ModuleStatus>("ready"), std::nullopt) << "names are case-sensitive";
    // Numeric text is parsed only when the second argument allows it: "3" then gives Error, and by
    // default nothing.
    EXPECT_EQ(EnumNames::FromString<ModuleStatus>("3", true), ModuleStatus::Error);
    EXPECT_EQ(EnumNames::FromString<ModuleStatus>("3"), std::nullopt);
}

// The assertion is stricter than IsReady: Warning counts as ready in the table above but throws
// here, with the same text as the other statuses that are not Ready.
TEST(ModuleStatusTest, AssertReadyStatusPassesOnlyReady) {
    FakeModule module;
    for (auto status : EnumNames::Values<ModuleStatus>()) {
        module.status = status;
        if (status == ModuleStatus::Ready) {
            EXPECT_NO_THROW(ModuleStatusHelper::AssertReadyStatus(module));
            continue;
        }
        try {
            ModuleStatusHelper::AssertReadyStatus(module);
            // A non-fatal failure lets the loop go on and report each status that wrongly passes.
            ADD_FAILURE() << EnumNames::ToString(status) << " passed";
        } catch (const ModuleNotInitializedException& e) {
            EXPECT_STREQ(e.what(), "Tarrow.Modules.FakeModule: isn't initialized!");
        }
    }
}

TEST(ModuleStatusTest, ExceptionTexts) {
    EXPECT_STREQ(InitializeModuleException("Ads initialization").what(), "Ads initialization");
    EXPECT_STRNE(DisableModuleException().what(), "");
}
