#pragma once
// One of the former iOS app's one-time importers, as a game or settings record holds it.

#include <string>
#include <string_view>

namespace Hearts {

class IRecordImporter {
public:
    virtual ~IRecordImporter() = default;

    virtual std::string_view MigrationKey() const = 0;
    // Whether the keyed store holds this importer's done key.
    virtual bool HasMigrated() const = 0;
    virtual bool HasData() = 0;
    virtual void Migrate(bool deleteKey, bool force) = 0;
    virtual void ClearMigrationKey() = 0;
    // A diagnostic text for the debug pages.
    virtual std::string GetStateString() = 0;
};

}  // namespace Hearts
