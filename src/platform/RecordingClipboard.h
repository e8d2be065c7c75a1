#pragma once
// A clipboard without a system behind it: it keeps what was put on it, every write in order.

#include <string>
#include <vector>

#include "platform/IClipboard.h"

namespace Platform {

class RecordingClipboard final : public IClipboard {
public:
    void SetText(std::string_view text) override { writes_.emplace_back(text); }
    std::string GetText() const override { return writes_.empty() ? std::string() : writes_.back(); }
    const std::vector<std::string>& Writes() const { return writes_; }

private:
    std::vector<std::string> writes_;
};

}  // namespace Platform
