#pragma once

#include <string>

namespace UiToolkit {

// One named sorting order of the canvas sorting table.
struct CanvasSortingOrder {
    int Id = 0;
    std::string Name;
    int SortingOrder = 0;
    bool IsDefault = false;
};

}  // namespace UiToolkit
