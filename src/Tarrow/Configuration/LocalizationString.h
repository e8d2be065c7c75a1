#pragma once
// A text key held by configuration records and panels; its text is the current language's.

#include <string>

namespace Tarrow {

struct LocalizationString {
    std::string LocalizationId;

    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }
};

}  // namespace Tarrow
