#pragma once
// A preference store that lives in memory only: for tests and for runs without a data folder.

#include <map>
#include <string>

#include "Tarrow/Logging/IPreferenceStore.h"

namespace Tarrow {

class InMemoryPreferenceStore : public IPreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return ints_.contains(key); }
    int GetInt(std::string_view key) const override {
        auto it = ints_.find(key);
        return it == ints_.end() ? 0 : it->second;
    }
    void SetInt(std::string_view key, int value) override { ints_.insert_or_assign(std::string(key), value); }

private:
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace Tarrow
