/*
 * Adds the page class to the registry during static initialization, nothing more.
 */
#include "Tarrow/DebugMenu/Pages/ExternalPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"

namespace Tarrow::DebugMenu::Pages {

namespace {
const DebugPageRegistrar<ExternalPage> registrar;
}

}  // namespace Tarrow::DebugMenu::Pages
