#pragma once
// "Analytics": readiness, the providers with their sent-event counts, and a test that fires every
// event combination of the catalogue once the analytics are ready.

#include <cstdint>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Routine.h"

namespace Hearts {

class AnalyticsDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.AnalyticsDebugMenu")

public:
    enum class Status : std::int32_t {
        None = 0,
        Initializing = 1,
        InitializingError = 2,
        TestingEvents = 3,
        EventError = 4,
        Done = 5,
    };

    std::string GetPageTitle() const override { return "Analytics"; }

    static std::string StatusName(Status status);
    static std::string GetProvidersText();
    static void ClearData();
    void TestCommonEvents();

    Status CurrentStatus() const { return status; }
    bool Initialized() const { return initialized; }

protected:
    void Start() override;

private:
    Engine::Routine TestRoutine();
    // Every event of the catalogue in every combination.
    static void FireEveryEvent();

    Status status = Status::None;
    bool initialized = false;
};

}  // namespace Hearts
