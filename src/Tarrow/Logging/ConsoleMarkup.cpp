/*
 * Turns rich-text tags into ANSI styles or removes them, depending on where the line is shown.
 * ForConsole makes that choice; ToAnsi walks the parsed runs and writes each with the sequence for
 * its style.
 */
#include "Tarrow/Logging/ConsoleMarkup.h"

#include <cmath>

#include "engine/Text/RichText.h"

namespace Tarrow {

namespace {

constexpr std::string_view Reset = "\x1b[0m";

int Channel(float value) {
    // Clamped before scaling, so out-of-range colours stay within 0 to 255; 0.5 gives 127.5,
    // rounded to 128.
    return static_cast<int>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255));
}

// The select-graphic-rendition sequence of a run's style, from a reset; empty for the plain style.
std::string Sequence(const Engine::TextRun& run) {
    std::string codes;
    // Codes are joined with semicolons: a bold, pure red run gives "1;38;2;255;0;0".
    auto add = [&codes](const std::string& code) { codes += (codes.empty() ? "" : ";") + code; };
    if (run.Bold) add("1");
    if (run.Italic) add("3");
    if (run.Underline) add("4");
    if (run.HasColor)
        add("38;2;" + std::to_string(Channel(run.Color.r)) + ";" + std::to_string(Channel(run.Color.g)) +
            ";" + std::to_string(Channel(run.Color.b)));
    return codes.empty() ? std::string() : "\x1b[" + codes + "m";
}

}  // namespace

std::string ConsoleMarkup::ToAnsi(std::string_view richText) {
    std::string out;
    bool styled = false;
    for (const Engine::TextRun& run : Engine::RichText::Parse(richText, 1)) {
        const std::string sequence = Sequence(run);
        // Each sequence describes a style from a reset, so the previous run's style has to end
        // first or it would carry over.
        if (styled) out += Reset;
        out += sequence;
        styled = !sequence.empty();
        out += run.Text;
    }
    // Without this the last style would spill into whatever the terminal prints next.
    if (styled) out += Reset;
    return out;
}

std::string ConsoleMarkup::Strip(std::string_view richText) {
    return Engine::RichText::Strip(richText);
}

std::string ConsoleMarkup::ForConsole(std::string_view richText, bool terminal) {
    return terminal ? ToAnsi(richText) : Strip(richText);
}

}  // namespace Tarrow
