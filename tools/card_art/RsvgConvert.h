#pragma once
// Runs librsvg's rsvg-convert without a shell.

#include <string>
#include <vector>

class RsvgConvert {
public:
    static constexpr const char* kPackage = "librsvg2-bin";

    // True when it exited with success; raises CardArtError naming the package when it cannot run.
    static bool Run(const std::vector<std::string>& arguments);
};
