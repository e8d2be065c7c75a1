#pragma once
// The table of canvas sorting orders by id, an app record "CanvasSortingData" (JSON in the asset folder
// of the AssetStore registered in ServiceLocator<Engine::AssetStore>):
//
//   {"Orders": [{"Id": 1, "Name": "Table", "SortingOrder": 10, "IsDefault": false}, ...]}
//
// A missing or unreadable record is logged and taken as an empty table. The table always has a default
// entry: when none is marked, {0, "Default", 0, true} is added.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ui_toolkit/CanvasSorting/CanvasSortingOrder.h"

namespace UiToolkit {

class CanvasSortingData {
public:
    static constexpr const char* RecordName = "CanvasSortingData";
    static constexpr const char* DefaultName = "Default";

    std::vector<CanvasSortingOrder> Orders;

    // The record, loaded on first use and kept.
    static CanvasSortingData& GetInstance();
    // Forgets the kept record (for tests and a reload of the assets).
    static void ResetInstance();
    static CanvasSortingData FromJson(std::string_view text);

    // The first entry with this id.
    std::optional<CanvasSortingOrder> Get(int id) const;
    // The first entry marked default, looked up once.
    const CanvasSortingOrder& Defalut();
    void AddDefault();

private:
    static std::unique_ptr<CanvasSortingData>& Slot();

    std::optional<size_t> defaultIndex_;
};

}  // namespace UiToolkit
