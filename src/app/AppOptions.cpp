/*
 * Turns the argument list into an AppOptions value in one pass from left to right. Plain flags set
 * a bool and move on, while the other options take the next argument as their value. The first bad
 * argument ends the pass with a message in `error`, and a repeated option keeps its last value.
 */
#include "AppOptions.h"

#include <charconv>

namespace HeartsApp {

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        if (arg == "--version") {
            options.Version = true;
            continue;
        }
        if (arg == "--accept-consent") {
            options.AcceptConsent = true;
            continue;
        }
        if (arg != "--data-dir" && arg != "--device" && arg != "--offscreen" && arg != "--frames") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // The value is taken as it comes, even with leading dashes: `--data-dir --version` names a
        // folder "--version".
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--data-dir")
            options.DataDir = value;
        else if (arg == "--device")
            options.Device = value;
        else if (arg == "--offscreen")
            options.Offscreen = value;
        else {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), options.Frames);
            // from_chars stops at the first character that is no digit: "12x" parses as 12 and
            // only the end check rejects it.
            if (ec != std::errc() || end != value.data() + value.size() || options.Frames < 1) {
                error = "--frames needs a whole number of frames above 0";
                return std::nullopt;
            }
        }
    }
    return options;
}

}  // namespace HeartsApp
