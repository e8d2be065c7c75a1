#pragma once
// The slot of the one coin store.
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Store/IStore.h"

namespace Tarrow::Modules::Store {

using Store = ServiceLocator<IStore>;

}  // namespace Tarrow::Modules::Store
