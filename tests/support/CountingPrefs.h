/*
 * Adds one to a single counter for each overridden lookup, then hands the key to the base store,
 * so a miss counts as much as a hit.
 */
#pragma once
// The sample old store with a record of the test's own, counting the reads it answers.

#include "game_analytics/MockiOSPrefsSystem.h"

class CountingPrefs : public Hearts::MockiOSPrefsSystem {
public:
    explicit CountingPrefs(Data data = {}) { InjectData(std::move(data)); }
    bool HasKey(std::string_view key) override {
        ++reads;
        // The qualified name reaches the base version; unqualified, this would call itself without
        // end.
        return MockiOSPrefsSystem::HasKey(key);
    }
    std::optional<int> GetPreferenceInt(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::GetPreferenceInt(key);
    }
    std::optional<bool> GetPreferenceBool(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::GetPreferenceBool(key);
    }
    std::optional<double> GetPreferenceDouble(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::GetPreferenceDouble(key);
    }
    std::optional<std::string> GetPreferenceString(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::GetPreferenceString(key);
    }
    // Calls count separately: HasKey followed by a getter adds at least two.
    int reads = 0;
};
