#pragma once
// A stored entry that cannot be read is copied, exactly as stored, to "<key>_corrupt" before a default
// takes its place, so the broken text stays for diagnosis instead of being lost.

#include <string>
#include <string_view>

namespace Tarrow {

class CorruptRecord {
public:
    static constexpr std::string_view Suffix = "_corrupt";

    static std::string AsideKey(std::string_view key) { return std::string(key) + std::string(Suffix); }
    // Logs `what` "cannot be read (why)" with where the text went; a failing store is logged too.
    static void KeepAside(std::string_view key, std::string_view what, std::string_view why);
};

}  // namespace Tarrow
