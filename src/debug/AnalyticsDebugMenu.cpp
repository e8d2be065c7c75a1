/*
 * Builds a debug page that shows the state of the analytics and runs a test over them. The test is
 * a coroutine: it brings up remote config, Facebook and then the analytics, waits until they are
 * ready, and fires the events in nested loops. It records its progress in status, which the page's
 * text reads, and remembers a successful start in initialized so that a later run goes straight to
 * the waiting step.
 */
#include "debug/AnalyticsDebugMenu.h"

#include <exception>
#include <vector>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ModuleStatusHelper.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Wait.h"
#include "ui_toolkit/UiUtility.h"

namespace Hearts {

using Tarrow::Analytics;
using Tarrow::DebugColorHelper;
using namespace Tarrow::AnalyticsSystem;

namespace {

// Its construction during static initialisation is its whole use here; no other code in this file
// reads it.
const Tarrow::DebugMenu::DebugPageRegistrar<AnalyticsDebugMenu> registrar;

// Every value of an analytics enumeration, in declared order.
template <class E>
std::vector<E> Values() {
    // Taken from the name table, so an enumerator without an entry there is not fired by the test.
    std::vector<E> values;
    for (const auto& [value, name] : AnalyticsNameTable<E>::Entries) values.push_back(value);
    return values;
}

}  // namespace

void AnalyticsDebugMenu::Start() {
    // The texts are passed as functions instead of strings, so they give the state at the time
    // they are called.
    AddText("Status", [] {
        return Analytics::IsReady() ? DebugColorHelper::Green("Ready") : DebugColorHelper::Yellow("Not Ready");
    });
    AddText("Testing Status", [this] {
        return StatusName(status) + " " +
               (initialized ? DebugColorHelper::Green("Inited") : DebugColorHelper::Yellow("Not Inited"));
    });
    AddButton("Test Common Events", Bind("TestCommonEvents", [this] { TestCommonEvents(); }));
    AddButton("Clear Data", Bind("ClearData", [] { ClearData(); }));
    AddLongText("Providers", [] { return GetProvidersText(); });
}

void AnalyticsDebugMenu::TestCommonEvents() {
    StartRoutine(TestRoutine());
}

void AnalyticsDebugMenu::ClearData() {
    // Overwrites the stored record with a default one; status and initialized stay as they are.
    Data::Set(Data{});
}

std::string AnalyticsDebugMenu::StatusName(Status value) {
    // There is no default case, so compilers can warn when a new enumerator lacks a name. A value
    // outside the list falls through to its number, 9 giving "9".
    switch (value) {
        case Status::None: return "None";
        case Status::Initializing: return "Initializing";
        case Status::InitializingError: return "InitializingError";
        case Status::TestingEvents: return "TestingEvents";
        case Status::EventError: return "EventError";
        case Status::Done: return "Done";
    }
    return std::to_string(static_cast<int>(value));
}

std::string AnalyticsDebugMenu::GetProvidersText() {
    std::string text;
    for (const auto& provider : Analytics::GetProviders()) {
        // Null entries are skipped, as the lines below read the provider directly.
        if (!provider) continue;
        text += UiToolkit::UiUtility::Bold(DebugColorHelper::White(std::string(provider->TypeName()))) + " " +
                Tarrow::ModuleStatusHelper::ToStringColored(provider->Status()) + " Sent Events " +
                UiToolkit::UiUtility::Bold(DebugColorHelper::White(std::to_string(provider->EventsSentCount()))) +
                "\n";
    }
    // The grey goes around the whole text, while the names and counts inside carry their own
    // white.
    return DebugColorHelper::Gray(text);
}

Engine::Routine AnalyticsDebugMenu::TestRoutine() {
    co_await Engine::Wait::NextFrame();
    Tarrow::Debug::Log("AnalyticsTest.Start");
    status = Status::Initializing;
    if (!initialized) {
        try {
            Tarrow::Debug::Log("Analytics.Initialize - Start");
            // Over analytics the library already runs, the modules and their records stay as they are:
            // each of them starts only once.
            if (!Analytics::ManagerExists()) ClearData();
            // Both modules are created and initialized before the analytics, which receive them as
            // arguments. Either pointer may be null and is passed on as such.
            auto* remoteConfig = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::CreateInstance();
            if (remoteConfig) remoteConfig->Initialize();
            auto* facebook = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
            if (facebook) facebook->Initialize();
            Analytics::Initialize(remoteConfig, facebook);
            Tarrow::Debug::Log("Analytics.Initialize - SUCCESS");
            // Set only once every step above has returned. An exception leaves it false, so the
            // next press tries the whole start again.
            initialized = true;
        } catch (const std::exception& error) {
            status = Status::InitializingError;
            Tarrow::Debug::LogException(error);
            co_return;
        }
    }
    Tarrow::Debug::Log("wait for Analytics.IsReady");
    // No time limit applies: status stays at Initializing until the analytics report ready.
    co_await Engine::Wait::Until([] { return Analytics::IsReady(); });
    // Being ready does not rule out providers that failed to start, so they are checked
    // separately. initialized stays true here, and another press repeats only the wait and this
    // check.
    if (!Analytics::NotInitializedProviders().empty()) {
        status = Status::InitializingError;
        co_return;
    }
    status = Status::TestingEvents;
    // FireEveryEvent() runs without a pause, so this frame gives the page a chance to show
    // TestingEvents first.
    co_await Engine::Wait::NextFrame();
    Tarrow::Debug::Log("testing");
    try {
        FireEveryEvent();
    } catch (const std::exception& error) {
        // The first event that throws ends the run; those after it are not sent.
        status = Status::EventError;
        Tarrow::Debug::LogException(error);
        co_return;
    }
    status = Status::Done;
}

void AnalyticsDebugMenu::FireEveryEvent() {
    const auto items = Values<GameItem>();
    const auto adTypes = Values<AdvertisementType>();
    const auto adEvents = Values<AdvertisementEvent>();
    const auto screens = Values<AppScreen>();
    const auto modes = Values<GameMode>();
    const auto themes = Values<ThemeItem>();
    const auto gameEvents = Values<GameEvent>();
    const auto purchaseEvents = Values<InAppPurchaseEvent>();
    for (GameItem item : items) Analytics::ItemUsed(item);
    // The number of calls is the product of the four lists: 2 types, 3 events, 5 screens and 2
    // modes would give 60. A new enumerator in any of them multiplies the total.
    for (AdvertisementType type : adTypes)
        for (AdvertisementEvent adEvent : adEvents)
            for (AppScreen screen : screens)
                for (GameMode mode : modes) Analytics::Advertisement(type, adEvent, screen, mode);
    for (AppScreen screen : screens) Analytics::ShowScreen(screen);
    for (ThemeItem theme : themes)
        for (int value = 0; value <= 2; ++value) Analytics::UseTheme(theme, value);
    // Scores run 0, 10, up to 90, so each game event is sent ten times here, and ten times more
    // for every mode in the next loop.
    for (GameEvent gameEvent : gameEvents)
        for (int score = 0; score < 100; score += 10) Analytics::Game(gameEvent, score);
    for (GameMode mode : modes)
        for (GameEvent gameEvent : gameEvents)
            for (int score = 0; score < 100; score += 10) Analytics::GameMode(mode, gameEvent, score);
    for (GameItem item : items)
        for (InAppPurchaseEvent purchaseEvent : purchaseEvents) Analytics::InAppPurchase(item, purchaseEvent);
}

}  // namespace Hearts
