#pragma once
// A reference to an editor asset by its GUID; only the editor resolves it.

#include <string>

namespace Tarrow {

struct GuidProperty {
    std::string Guid;

    virtual ~GuidProperty() = default;
    std::string GetPath() const { return {}; }
};

}  // namespace Tarrow
