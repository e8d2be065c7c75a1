/*
 * Pins down composite formatting with numbered placeholders: a table of inputs with their exact
 * output, then formats that must throw.
 */
#include "Tarrow/Utilities/TextFormat.h"

#include <gtest/gtest.h>

#include "Tarrow/Framework/ModuleStatus.h"

using namespace Tarrow;

TEST(TextFormatTest, CompositeFormattingCases) {
    struct Case {
        std::string format;
        std::vector<FormatArgument> args;
        std::string expected;
    };
    // Null and an empty optional print as nothing, booleans with a capital letter, and 4294967295
    // stays unsigned. -0.2 under format 0 rounds to zero and loses its sign.
    const std::vector<Case> cases = {
        {"plain", {}, "plain"},
        {"{0}-{1}-{0}", {"a", 2}, "a-2-a"},
        {"{{0}} {0}", {5}, "{0} 5"},
        {"{0} {1} {2}", {true, false, nullptr}, "True False "},
        {"{0}", {std::optional<std::string>()}, ""},
        {"{0}", {ModuleStatus::Warning}, "Warning"},
        {"{0}", {-17LL}, "-17"},
        {"{0}", {4294967295u}, "4294967295"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {2.5}, "2.5"},
        {"{0:00}:{1:00}", {1, 5}, "01:05"},
        {"{0:0000}", {500}, "0500"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.0}", {2.0}, "2.0"},
        {"{0:#.##}", {1.5}, "1.5"},
        {"{0:#}", {0}, ""},
        {"{0:0}", {-0.2}, "0"},
        {"{0:00}", {"text ignores the format"}, "text ignores the format"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.format, c.args), c.expected) << c.format;
}

TEST(TextFormatTest, MalformedFormatsFail) {
    const std::vector<std::string> bad = {"{companyName}", "{0", "}", "{}", "{1}", "{-1}", "{0:P1}", "a } b"};
    // One argument is passed, so index 1 is already out of range. The other entries fail through
    // stray or open braces, a name or negative number as index, or an unsupported number format.
    for (const auto& format : bad) EXPECT_THROW(TextFormat::Format(format, 1), FormatException) << format;
}
