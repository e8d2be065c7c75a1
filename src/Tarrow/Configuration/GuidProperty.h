#pragma once
// A reference to an editor asset by its GUID; only the editor resolves it, so at run time there is no
// path and no object behind it.

#include <string>

namespace Engine {
class Object;
}

namespace Tarrow {

struct GuidProperty {
    std::string Guid;

    virtual ~GuidProperty() = default;
    std::string GetPath() const { return {}; }
    const Engine::Object* GetObject() const { return nullptr; }
};

}  // namespace Tarrow
