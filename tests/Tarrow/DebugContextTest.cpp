/*
 * Passes a scene object to each logging call and checks that its name arrives in the line's
 * Context, next to the right level and message. The plain, exception and format variants run in
 * sequence, and the captured lines are compared as one list, so a missing, extra or reordered line
 * fails too.
 */
#include <stdexcept>
#include <tuple>

#include "Tarrow/Logging/Debug.h"
#include "WorldFixture.h"

using namespace Tarrow;

namespace {

class DebugContextTest : public WorldFixture {};

TEST_F(DebugContextTest, ContextObjectNameGoesWithTheLine) {
    auto& object = World().CreateObject("Tarrow - Ads");
    // Empties the captured log, so lines from creating the object can't enter the comparison.
    log_.Take();
    Debug::Log("a", object);
    Debug::LogWarning("b", object);
    Debug::LogError("c", object);
    // The logged message puts the exception's type, written with a dot, before its text:
    // "std.runtime_error: d".
    Debug::LogException(std::runtime_error("d"), object);
    Debug::LogFormat(object, "{0}", 1);
    Debug::LogWarningFormat(object, "{0}", 2);
    Debug::LogErrorFormat(object, "{0}", 3);
    std::vector<std::tuple<Platform::LogLevel, std::string, std::string>> got;
    for (auto& line : log_.Take()) got.emplace_back(line.Level, line.Message, line.Context);
    using L = Platform::LogLevel;
    EXPECT_EQ(got, (std::vector<std::tuple<L, std::string, std::string>>{
                       {L::Info, "a", "Tarrow - Ads"},
                       {L::Warning, "b", "Tarrow - Ads"},
                       {L::Error, "c", "Tarrow - Ads"},
                       {L::Exception, "std.runtime_error: d", "Tarrow - Ads"},
                       {L::Info, "1", "Tarrow - Ads"},
                       {L::Warning, "2", "Tarrow - Ads"},
                       {L::Error, "3", "Tarrow - Ads"},
                   }));
}

}  // namespace
