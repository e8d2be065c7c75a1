#pragma once
// MD5 (RFC 1321) of a text's UTF-8 bytes, as 32 lower-case hex digits. Used for cache file names.

#include <string>
#include <string_view>

namespace Tarrow {

class MD5 {
public:
    static std::string Hash(std::string_view text);
};

}  // namespace Tarrow
