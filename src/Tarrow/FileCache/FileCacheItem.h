#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"

namespace Tarrow {

// One entry of the file cache's index: the path as the caller gave it and the packed date of its last Put.
struct FileCacheItem {
    std::string File;
    std::int64_t LastModifiedDate = 0;
};

// The index file "index.json".
struct FileCacheIndexData {
    std::vector<FileCacheItem> Items;
};

template <>
struct JsonContract<FileCacheItem> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("File", &FileCacheItem::File),
                               JsonField("LastModifiedDate", &FileCacheItem::LastModifiedDate));
    }
};

template <>
struct JsonContract<FileCacheIndexData> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Items", &FileCacheIndexData::Items));
    }
};

}  // namespace Tarrow
