#pragma once
// What the start-up and the Firebase module ask of the keyed store (DataCache): whether a key holds
// data. The store registers behind it in ServiceLocator<IDataCacheReader>; an empty slot holds nothing.

#include <string_view>

namespace Tarrow {

class IDataCacheReader {
public:
    virtual ~IDataCacheReader() = default;
    virtual bool HasData(std::string_view key) const = 0;
};

}  // namespace Tarrow
