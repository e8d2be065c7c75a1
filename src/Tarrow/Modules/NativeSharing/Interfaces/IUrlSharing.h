#pragma once
// A link straight to one app (no app here takes one this way).

#include <string>

namespace Tarrow::Modules::NativeSharing::Interfaces {

class IUrlSharing {
public:
    virtual ~IUrlSharing() = default;
    virtual void ShareUrl(const std::string& url) = 0;
};

}  // namespace Tarrow::Modules::NativeSharing::Interfaces
