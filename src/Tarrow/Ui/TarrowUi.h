#pragma once
// An empty UI module: a cache of scene objects by name and nothing else. The start-up does not register
// it.

#include <map>
#include <string>

#include "Tarrow/Framework/Module.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Tarrow {

class TarrowUi : public Module<TarrowUi> {
    ENGINE_TYPE_NAME("Tarrow.TarrowUi")

public:
    const std::map<std::string, Engine::Handle<Engine::GameObject>, std::less<>>& Cache() const { return _cache; }

private:
    std::map<std::string, Engine::Handle<Engine::GameObject>, std::less<>> _cache;
};

}  // namespace Tarrow
