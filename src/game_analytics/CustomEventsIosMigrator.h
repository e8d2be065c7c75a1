#pragma once
// Carries the former iOS app's engagement counters, dates and sent event names into the custom event
// library, so that it neither counts from zero nor sends those events again. Nothing in the app calls
// Initialize, so here the import never runs.

#include <memory>

#include "Tarrow/Modules/CustomEventLib/ICustomEventLibIosMig.h"
#include "game_analytics/ABaseIosMigrator.h"

namespace Hearts {

class CustomEventsIosMigrator : public ABaseIosMigrator {
public:
    static constexpr std::string_view MigrationKeyValue = "customEvents_ios_conversion";

    static constexpr std::string_view NUM_OPENS_KEY = "QVApStNOK";
    static constexpr std::string_view NUM_DAYS_PLAYED_KEY = "QVApStNdpK";
    static constexpr std::string_view MINUTES_PLAYED_KEY = "QVApStmpk";
    static constexpr std::string_view NUM_GAMES_STARTED_KEY = "QVApStNGSK";
    static constexpr std::string_view NUM_GAMES_ENDED_KEY = "QVApStNGFK";
    static constexpr std::string_view INSTALATION_DATE_KEY = "QVApStIDk";
    static constexpr std::string_view LAST_DAY_OPENED_KEY = "QVApStLDOk";
    static constexpr std::string_view DISPATCHED_CUSTOM_EVENTS = "QVCEsDE";

    // The one importer; none until Initialize.
    static CustomEventsIosMigrator* Instance() { return instance_.get(); }
    // Makes the importer over that library once; later calls keep the first.
    static void Initialize(Tarrow::CustomEvents::ICustomEventLibIosMig& library);
    static void ResetForTests() { instance_.reset(); }

    explicit CustomEventsIosMigrator(Tarrow::CustomEvents::ICustomEventLibIosMig* library)
        : CustomEventsInstance(library) {}

    // The library it writes into (not owned).
    Tarrow::CustomEvents::ICustomEventLibIosMig* CustomEventsInstance;

    std::string_view MigrationKey() const override { return MigrationKeyValue; }
    bool HasData() override;
    void Migrate(bool deleteKey, bool force) override;
    std::string GetStateString() override;

protected:
    void OnMigrateIntKey(std::string_view key, std::optional<int> value) override;
    void OnMigrateDoubleKey(std::string_view key, std::optional<double> value) override;
    void OnMigrateStringKey(std::string_view key, const std::optional<std::string>& value) override;

private:
    void MigrateDispatchedEvents();
    void Increase(Tarrow::CustomEvents::CustomEventTrigger trigger, std::int64_t amount,
                  std::string_view logFormat, std::string_view key);

    static inline std::unique_ptr<CustomEventsIosMigrator> instance_;
};

}  // namespace Hearts
