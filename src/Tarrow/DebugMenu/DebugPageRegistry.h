#pragma once
// Every debug page class of the program, each joined by a static registrar in its own .cpp:
//
//     const Tarrow::DebugMenu::DebugPageRegistrar<MainPage> registrar;
//
// Page sources are linked as objects, not from an archive, so no registrar is left out (see the
// library's CMakeLists). The menu reads them sorted by short class name.

#include <string_view>
#include <vector>

#include "Tarrow/DebugMenu/DebugPageType.h"

namespace Tarrow::DebugMenu {

class DebugPageRegistry {
public:
    static void Add(DebugPageType type);
    // Sorted as the tab order wants: letters without regard to case, case only between names that are
    // otherwise equal (lower case first).
    static std::vector<DebugPageType> Sorted();
    static bool NameLess(std::string_view left, std::string_view right);

private:
    static std::vector<DebugPageType>& Types();
};

template <class T>
class DebugPageRegistrar {
public:
    DebugPageRegistrar() { DebugPageRegistry::Add(DebugPageType::Of<T>()); }
};

}  // namespace Tarrow::DebugMenu
