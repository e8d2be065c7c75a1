// The end-of-round panel's showing runs the user-distraction queue once through the handler the table
// scene places: from the highest priority down until one prompt shows; a prompt that throws is logged
// as handled and stays queued, and the round end goes on.
#include "game/wrappers/QVLibWrapperRateAppHandler.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tarrow/Events/EventManager.h"
#include "WorldFixture.h"
#include "game/Events/GameEventsDispatcher.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using namespace Hearts;
using Action = Tarrow::UserDistractionsHandler::DistractionAction;

// Each queued prompt writes its name to offered when the handler asks it, so a test reads both
// which prompts were asked and in what order.
class QVLibWrapperRateAppHandlerTest : public WorldFixture {
protected:
    QVLibWrapperRateAppHandlerTest() {
        // The recorder is a singleton; a report left by an earlier test would upset the count of
        // exactly one below.
        Platform::Sdk::SdkRecorder::Instance().Clear();
        World().CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
        World().CreateObject("QVLibWrapperRateAppHandler").AddComponent<QVLibWrapperRateAppHandler>();
    }
    ~QVLibWrapperRateAppHandlerTest() override {
        // Each action captures this fixture, so none may stay in the shared queue once the fixture
        // is gone.
        for (const auto& action : queued_) Hub().DequeueDistraction(action);
    }
    static Tarrow::EventManager& Hub() { return Tarrow::EventManager::Instance(); }
    void Queue(std::string name, int priority, bool shows, bool throws = false) {
        Action action(this, name, [this, name, shows, throws] {
            // The name is noted before the throw, so a prompt that fails still counts as offered.
            offered.push_back(name);
            if (throws) throw std::runtime_error(name + " failed");
            return shows;
        });
        queued_.push_back(action);
        Hub().EnqueueDistraction(action, priority);
    }
    void PanelShown(bool visible) {
        GameEventsDispatcher::Instance()->Emit<IEndRoundPanelShow>(
            [visible](IEndRoundPanelShow& listener) { listener.OnEndRoundPanelShow(visible); });
    }

    std::vector<std::string> offered;
    std::vector<Action> queued_;
};

TEST_F(QVLibWrapperRateAppHandlerTest, EachShowingOffersTheQueueFromTheTopUntilOneShows) {
    Queue("rating", 0, true);
    // Queued second but with the largest int as priority, so being asked first shows that priority
    // decides and not the order of queuing.
    Queue("update", 2147483647, false);
    PanelShown(false);
    EXPECT_TRUE(offered.empty()) << "hiding does nothing";
    PanelShown(true);
    // "update" returns false, so the walk goes on to "rating", whose true ends it.
    EXPECT_EQ(offered, (std::vector<std::string>{"update", "rating"}));
    EXPECT_EQ(Hub().DistractionsHandler().Count(), 1u) << "the one that showed left the queue";
    // Only "update" is left, so the list grows to update, rating, update.
    PanelShown(true);
    EXPECT_EQ(offered.back(), "update");
}

TEST_F(QVLibWrapperRateAppHandlerTest, AThrowingPromptIsLoggedAsHandledAndStaysQueued) {
    Queue("permission", 0, true, true);
    PanelShown(true);
    // The throw must not escape PanelShown; the report is the only trace of it.
    const auto reports = Platform::Sdk::Crashlytics::Instance().NonFatalReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].Message, ::testing::HasSubstr("permission failed"));
    EXPECT_EQ(Hub().DistractionsHandler().Count(), 1u);
    // The action throws before it can return true, so it is not taken as shown; two showings give
    // two offers.
    PanelShown(true);
    EXPECT_EQ(offered.size(), 2u) << "offered again at the next round end";
}

}  // namespace
