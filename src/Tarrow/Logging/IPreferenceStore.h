#pragma once
// The part of the engine's preference store that the logging switch reads and writes. The platform's
// store is registered behind it in ServiceLocator<IPreferenceStore> at start-up.

#include <string_view>

namespace Tarrow {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    // 0 for a missing entry.
    virtual int GetInt(std::string_view key) const = 0;
    // Buffered until the store is flushed.
    virtual void SetInt(std::string_view key, int value) = 0;
};

}  // namespace Tarrow
