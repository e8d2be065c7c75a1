#pragma once
// The system clipboard: the desktop's in the window, a recording stand-in offscreen and in tests.

#include <string>
#include <string_view>

namespace Platform {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

}  // namespace Platform
