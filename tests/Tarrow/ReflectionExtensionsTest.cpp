/*
 * Tests access to members by name through registries filled by hand. A small pair of classes
 * registers getters, setters and methods that pass their values as std::any, and the tests read,
 * set and call them by text. Registration has to come before any access. A missing member is
 * logged and gives the type's default, while a value asked for as the wrong type throws.
 */
#include "Tarrow/Utilities/ReflectionExtensions.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

using namespace Tarrow;

namespace Ads::Tests {

class BaseUnit {
public:
    static constexpr std::string_view kFullTypeName = "Ads.Tests.BaseUnit";

protected:
    int retries_ = 3;
};

class FooterUnit : public BaseUnit {
public:
    // The log lines name the type by this text, so the expected messages below depend on it.
    static constexpr std::string_view kFullTypeName = "Ads.Tests.FooterUnit";
    using ReflectedBase = BaseUnit;

    // Both tests call this, and in one process the second call meets registries already filled, so
    // registering the same names again has to be harmless.
    static void Register() {
        // The field is protected, and a derived class may reach it only through its own type,
        // hence the cast. It is valid only for objects that really are a FooterUnit, as in these
        // tests.
        ReflectedMembers<BaseUnit>::Registry().Field("_retries", [](const BaseUnit& u) {
            return std::any(static_cast<const FooterUnit&>(u).retries_);
        });
        ReflectedMembers<FooterUnit>::Registry()
            .Field(
                "_adUnitId", [](const FooterUnit& u) { return std::any(u.adUnitId_); },
                [](FooterUnit& u, const std::any& v) { u.adUnitId_ = std::any_cast<std::string>(v); })
            .Field("_listener", [](const FooterUnit&) { return std::any(); })
            .Property("IsLoaded", [](const FooterUnit& u) { return std::any(u.loaded_); })
            .MethodNamed("Load",
                         [](FooterUnit& u, const std::vector<std::any>& args) {
                             // The argument must be present and exactly a bool: at() throws when
                             // the list is empty, and any_cast throws for another type.
                             u.loaded_ = std::any_cast<bool>(args.at(0));
                             return std::any(u.loaded_);
                         })
            .MethodNamed("Reset",
                         [](FooterUnit& u, const std::vector<std::any>&) {
                             u.loaded_ = false;
                             // An empty std::any stands for a method that returns nothing, and the
                             // caller gets the default of the type asked for.
                             return std::any();
                         })
            .StaticField("_instances", [] { return std::any(instances_); });
    }

private:
    std::string adUnitId_ = "footer-1";
    bool loaded_ = false;
    static inline int instances_ = 2;
};

}  // namespace Ads::Tests

using Ads::Tests::FooterUnit;

TEST(ReflectionExtensionsTest, FoundMembersAreReadSetAndCalled) {
    FooterUnit::Register();
    FooterUnit unit;
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<std::string>(unit, "_adUnitId"), "footer-1");
    // Passed as a std::string because the setter's any_cast accepts exactly that type and would
    // not convert a literal.
    ReflectionExtensions::SetReflectedField(unit, "_adUnitId", std::string("footer-2"));
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<std::string>(unit, "_adUnitId"), "footer-2");
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<std::string>(unit, "_listener"), "")
        << "none gives the default";
    // The lookup starts at the base class, where this field is registered.
    EXPECT_EQ(ReflectionExtensions::GetBaseTypeReflectedField<int>(unit, "_retries"), 3);
    EXPECT_TRUE(ReflectionExtensions::CallViaReflection<bool>(unit, "Load", {true}));
    EXPECT_TRUE(ReflectionExtensions::GetReflectedProperty<bool>(unit, "IsLoaded"));
    EXPECT_FALSE(ReflectionExtensions::CallViaReflection<bool>(unit, "Reset"))
        << "nothing returned reads as false";
    EXPECT_EQ((ReflectionExtensions::GetReflectedStaticField<FooterUnit, int>("_instances")), 2);
    EXPECT_NE(ReflectionExtensions::GetField<FooterUnit>("_adUnitId"), nullptr);
    EXPECT_EQ(ReflectionExtensions::GetField<FooterUnit>("nope"), nullptr);
    // The field exists but holds text, so asking for an int throws; the default is given only for
    // a missing or empty value.
    EXPECT_THROW(ReflectionExtensions::GetReflectedField<int>(unit, "_adUnitId"), std::bad_any_cast);
}

TEST(ReflectionExtensionsTest, MissingMembersAreReportedAndGiveTheDefault) {
    FooterUnit::Register();
    FooterUnit unit;
    LogCapture log;
    EXPECT_EQ(ReflectionExtensions::GetReflectedField<int>(unit, "_gone"), 0);
    // This name is registered for FooterUnit, not for its base, so a lookup in the base type alone
    // must miss it. The message names BaseUnit for the same reason.
    EXPECT_EQ(ReflectionExtensions::GetBaseTypeReflectedField<int>(unit, "_adUnitId"), 0);
    EXPECT_EQ(ReflectionExtensions::GetReflectedProperty<float>(unit, "Missing"), 0.0f);
    EXPECT_FALSE(ReflectionExtensions::CallViaReflection<bool>(unit, "Show"));
    EXPECT_EQ((ReflectionExtensions::GetReflectedStaticField<FooterUnit, int>("_count")), 0);
    EXPECT_EQ((ReflectionExtensions::GetReflectedStaticProperty<FooterUnit, int>("Count")), 0);
    EXPECT_FALSE((ReflectionExtensions::CallStaticViaReflection<FooterUnit, bool>("Make")));
    // Setting a missing field is reported with the same text as reading it, and does not throw.
    ReflectionExtensions::SetReflectedStaticField<FooterUnit>("_count", 1);

    std::vector<std::string> texts;
    for (const auto& line : log.Take()) {
        // The lines have the exception level, although the calls above returned normally.
        EXPECT_EQ(line.Level, Platform::LogLevel::Exception);
        texts.push_back(line.Message);
    }
    // Eight calls give eight lines in the order of the calls, so a miss that was not reported, or
    // reported twice, fails here.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "std.invalid_argument: Field _gone on object of type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Field _adUnitId on object of type Ads.Tests.BaseUnit not found",
                  "std.invalid_argument: Field Missing on object of type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Method Show on object of type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Static field _count for type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Static property Count for type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Static method Make on type Ads.Tests.FooterUnit not found",
                  "std.invalid_argument: Static field _count for type Ads.Tests.FooterUnit not found",
              }));
}
