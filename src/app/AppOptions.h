#pragma once
// The command line of the desktop player.
#include <optional>
#include <string>
#include <vector>

namespace HeartsApp {

struct AppOptions {
    std::string DataDir;    // empty: the user's data folders
    std::string Device;     // empty: the built-in default phone
    std::string Offscreen;  // a PNG to save the last frame to; no window
    int Frames = 60;
    bool AcceptConsent = false;  // offscreen: answer a consent screen with a press on its accept button
    bool Help = false;
    bool Version = false;  // print which build this is and stop

    static constexpr const char* Usage =
        "usage: hearts [--data-dir DIR] [--device NAME] [--offscreen FILE.png --frames N "
        "[--accept-consent]] [--version]\n";

    // None (with `error` set) for an unknown option or a missing or bad value.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace HeartsApp
