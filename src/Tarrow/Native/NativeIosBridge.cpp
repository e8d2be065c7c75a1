/*
 * Splits the packed text in one left-to-right scan, copying each part out.
 */
#include "Tarrow/Native/NativeIosBridge.h"

namespace Tarrow {

std::vector<std::string> NativeIosBridge::UnpackStringArray(const std::optional<std::string_view>& packed) {
    std::vector<std::string> parts;
    if (!packed || packed->empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = packed->find(Separator, start);
        parts.emplace_back(packed->substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        // After a trailing separator start equals the text's size, and substr there still gives an
        // empty part.
        start = end + 1;
    }
}

}  // namespace Tarrow
