/*
 * A static registrar is built for the page at program start; Start adds its one text row in
 * Android builds only.
 */
#include "Tarrow/Modules/Att/AttDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Att {

namespace {
const DebugMenu::DebugPageRegistrar<AttDebugMenu> registrar;
}  // namespace

void AttDebugMenu::Start() {
    if constexpr (Native::IsAndroid) AddText(AndroidText, std::string());
}

}  // namespace Tarrow::Modules::Att
