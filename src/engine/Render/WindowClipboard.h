#pragma once
// The desktop's clipboard through SDL; needs SDL's video started (the window does it).

#include "platform/IClipboard.h"

namespace Engine {

class WindowClipboard final : public Platform::IClipboard {
public:
    void SetText(std::string_view text) override;
    std::string GetText() const override;
};

}  // namespace Engine
