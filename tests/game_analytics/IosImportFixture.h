#pragma once
// A fresh keyed store and an old store of the test's own, set after the importer's construction (which
// replaces the shared store with none off iOS); the records get the importers as the app gives them.

#include <gmock/gmock.h>

#include <memory>

#include "CountingPrefs.h"
#include "LogSearch.h"
#include "StoreFixture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "game_analytics/ABaseIosMigrator.h"
#include "game_analytics/IosRecordImporters.h"

class IosImportFixture : public StoreFixture {
protected:
    IosImportFixture() {
        Tarrow::ServiceLocator<Hearts::IRecordImporters>::SetInstance(std::make_shared<Hearts::IosRecordImporters>());
    }
    ~IosImportFixture() override {
        Tarrow::ServiceLocator<Hearts::IRecordImporters>::SetInstance(nullptr);
        Hearts::ABaseIosMigrator::PreferencesSystem.reset();
    }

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
