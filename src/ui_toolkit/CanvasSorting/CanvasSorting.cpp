/*
 * Looks its id up in the shared table at Start, falls back to the default entry when the id is
 * missing, and hands the resulting order to its canvas.
 */
#include "ui_toolkit/CanvasSorting/CanvasSorting.h"

#include "Tarrow/Logging/Debug.h"
#include "ui_toolkit/CanvasSorting/CanvasSortingData.h"

namespace UiToolkit {

void CanvasSorting::UpdateOrder() {
    CanvasSortingData& table = CanvasSortingData::GetInstance();
    const auto entry = table.Get(SortingId);
    // This call may add an entry to the table; the entry found above is a copy, so it stays valid.
    const CanvasSortingOrder& fallback = table.Defalut();
    SortingOrder = fallback.SortingOrder;
    if (entry) {
        SortingOrder = entry->SortingOrder;
    } else {
        Tarrow::Debug::LogWarning("Missing canvas sorting order", Owner());
        // With the default's id the next UpdateOrder finds an entry and does not warn again.
        SortingId = fallback.Id;
    }
    if (auto* canvas = canvas_.Get()) canvas->SetSortingOrder(SortingOrder);
}

}  // namespace UiToolkit
