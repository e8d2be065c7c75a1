#pragma once

#include <vector>

#include "Tarrow/FileCache/FileCacheItem.h"

namespace Tarrow {

// What the file cache's debug page reads.
class IFileCacheDebug {
public:
    virtual ~IFileCacheDebug() = default;
    virtual const std::vector<FileCacheItem>& Items() const = 0;
    // Seconds left before the entry expires; zero or negative once expired.
    virtual double GetExpiresIn(const FileCacheItem& item) const = 0;
};

}  // namespace Tarrow
