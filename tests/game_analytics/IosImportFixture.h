#pragma once
// A fresh keyed store and an old store of the test's own, set after the importer's construction (which
// replaces the shared store with none off iOS).

#include <gmock/gmock.h>

#include <memory>

#include "LogSearch.h"
#include "StoreFixture.h"
#include "game_analytics/ABaseIosMigrator.h"
#include "game_analytics/MockiOSPrefsSystem.h"

// The sample store with its own record, counting the reads it answers.
class CountingPrefs : public Hearts::MockiOSPrefsSystem {
public:
    explicit CountingPrefs(Data data = {}) { InjectData(std::move(data)); }
    bool HasKey(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::HasKey(key);
    }
    std::optional<int> GetPreferenceInt(std::string_view key) override {
        ++reads;
        return MockiOSPrefsSystem::GetPreferenceInt(key);
    }
    int reads = 0;
};

class IosImportFixture : public StoreFixture {
protected:
    ~IosImportFixture() override { Hearts::ABaseIosMigrator::PreferencesSystem.reset(); }

    void SetStore(Hearts::MockiOSPrefsSystem::Data data) {
        store_ = std::make_shared<CountingPrefs>(std::move(data));
        Hearts::ABaseIosMigrator::PreferencesSystem = store_;
    }
    // The store for an importer already made.
    template <class Importer>
    Importer& Use(Importer& importer, Hearts::MockiOSPrefsSystem::Data data) {
        SetStore(std::move(data));
        return importer;
    }
    // Every captured line at that level, in order.
    std::vector<std::string> Lines(Platform::LogLevel level = Platform::LogLevel::Info) {
        std::vector<std::string> lines;
        for (const auto& entry : log_.Take())
            if (entry.Level == level) lines.push_back(entry.Message);
        return lines;
    }

    std::shared_ptr<CountingPrefs> store_;
};
