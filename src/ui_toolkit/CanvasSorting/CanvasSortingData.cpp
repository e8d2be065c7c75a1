/*
 * Loads the sorting table from the asset folder on first use and keeps it in one static slot until
 * ResetInstance. GetInstance reads the text, FromJson turns it into entries, and AddDefault makes
 * sure one is marked default. Lookups then scan the entries in order, so the first match wins.
 */
#include "ui_toolkit/CanvasSorting/CanvasSortingData.h"

#include <exception>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "platform/Files.h"
#include "platform/JsonText.h"

namespace UiToolkit {

std::unique_ptr<CanvasSortingData>& CanvasSortingData::Slot() {
    static std::unique_ptr<CanvasSortingData> instance;
    return instance;
}

void CanvasSortingData::ResetInstance() {
    Slot().reset();
}

CanvasSortingData CanvasSortingData::FromJson(std::string_view text) {
    const auto json = Platform::JsonText::Parse(text);
    CanvasSortingData data;
    for (const auto& entry : json.at("Orders")) {
        CanvasSortingOrder order;
        order.Id = entry.value("Id", 0);
        order.Name = entry.value("Name", std::string());
        order.SortingOrder = entry.value("SortingOrder", 0);
        order.IsDefault = entry.value("IsDefault", false);
        data.Orders.push_back(std::move(order));
    }
    return data;
}

CanvasSortingData& CanvasSortingData::GetInstance() {
    auto& instance = Slot();
    if (instance) return *instance;
    // The slot is filled before the file is read, so a failed load is kept as well and is not
    // tried again until ResetInstance.
    instance = std::make_unique<CanvasSortingData>();
    const auto& assets = Tarrow::ServiceLocator<Engine::AssetStore>::Instance();
    const auto text = assets ? Platform::Files::ReadText(
                                   Platform::Files::Join(assets->Root(), std::string(RecordName) + ".json"))
                             : std::nullopt;
    if (!text) {
        Tarrow::Debug::LogError(std::string("The app record ") + RecordName + " is missing");
    } else {
        // If FromJson throws, the assignment has not happened and the table stays empty.
        try {
            *instance = FromJson(*text);
        } catch (const std::exception& error) {
            Tarrow::Debug::LogError(std::string("The app record ") + RecordName +
                                    " is unreadable: " + error.what());
        }
    }
    instance->AddDefault();
    return *instance;
}

std::optional<CanvasSortingOrder> CanvasSortingData::Get(int id) const {
    for (const auto& order : Orders)
        if (order.Id == id) return order;
    return std::nullopt;
}

void CanvasSortingData::AddDefault() {
    for (const auto& order : Orders)
        if (order.IsDefault) return;
    // Added at the end, so an unmarked entry that already has id 0 is still the one Get(0)
    // returns, while Defalut returns this one.
    Orders.push_back({0, DefaultName, 0, true});
}

// Remembers an index rather than a pointer, because growing the vector moves its entries. For the
// same reason the returned reference holds only until Orders changes.
const CanvasSortingOrder& CanvasSortingData::Defalut() {
    if (!defaultIndex_ || *defaultIndex_ >= Orders.size()) {
        // Guarantees that the loop below finds a marked entry, even in a table filled by hand or
        // straight from FromJson.
        AddDefault();
        for (size_t i = 0; i < Orders.size(); ++i)
            if (Orders[i].IsDefault) {
                defaultIndex_ = i;
                break;
            }
    }
    return Orders[*defaultIndex_];
}

}  // namespace UiToolkit
