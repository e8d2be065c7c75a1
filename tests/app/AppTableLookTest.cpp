// The table in the app the person runs on phone and tablet: no frame of it reaches the screen before its
// plates are named and one sound button shows, and South's played card lies clear of South's plate.
#include <gmock/gmock.h>

#include <string>

#include "AppDriver.h"
#include "engine/World/Camera.h"
#include "engine/World/Transform.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "game/View/TableScene.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPlayerBadge.h"

namespace {

using namespace Hearts;
using HeartsLogic::PlayerSeatType;

// Each test runs once per device name, which GetParam passes to the app's setup. The first steps
// the app from its start and inspects the scene's objects after each of the first three table
// frames. The second plays until South's card is down, projects the card's edges through the main
// camera and compares them with the corners of South's plate.
class AppTableLookTest : public ::testing::TestWithParam<const char*> {};

// What an unfinished table shows; empty when whole.
std::vector<std::string> Unfinished(HeartsApp::App& app) {
    std::vector<std::string> faults;
    for (const auto* plate : app.World().FindObjectsOfType<UiPlayerBadge>())
        if (plate->Name && plate->Name->GetText().empty()) faults.push_back(plate->Owner().Name() + " has no name");
    for (const auto* menu : app.World().FindObjectsOfType<UiMenuPanel>()) {
        // A missing button counts as hidden, so a menu with neither button is reported as well.
        const bool on = menu->SoundButtonOn && menu->SoundButtonOn->Owner().ActiveInHierarchy();
        const bool off = menu->SoundButtonOff && menu->SoundButtonOff->Owner().ActiveInHierarchy();
        if (on == off) faults.push_back("sound on and off both " + std::string(on ? "shown" : "hidden"));
    }
    return faults;
}

TEST_P(AppTableLookTest, TheTableIsFirstDrawnWhole) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    bool tableBuilt = false;
    // Subscribed before Start so that no scene load is missed. The flag latches: once the table
    // has loaded, a later scene cannot reset it.
    const int token = app.World().SceneLoaded().Subscribe(
        [&](const std::string& name) { tableBuilt = tableBuilt || name == TableScene::Name; });
    app.Start();
    app.Step(0.1);
    if (app.ConsentShowing()) {
        ASSERT_TRUE(app.PressConsentAccept());
    }
    int checked = 0;
    // At most 400 steps of 0.1, or 40 seconds of app time, ending early once three frames have
    // been checked.
    for (int i = 0; i < 400 && checked < 3; ++i) {
        const int64_t before = app.Frames().FramesPassed();
        app.Step(0.1);
        // A step that does not advance the frame count is skipped, so it is not counted as a drawn
        // frame.
        if (!tableBuilt || app.Frames().FramesPassed() == before) continue;
        EXPECT_THAT(Unfinished(app), ::testing::IsEmpty()) << "drawn frame " << checked;
        ++checked;
    }
    // Without this, a table that never appeared would pass with nothing checked.
    EXPECT_EQ(checked, 3) << "the table was drawn";
    // The handler writes to `tableBuilt`, which is declared after `app` and so is destroyed before
    // it; unsubscribing stops calls into a dead variable.
    app.World().SceneLoaded().Unsubscribe(token);
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

TEST_P(AppTableLookTest, SouthsPlayedCardLiesClearOfSouthsPlate) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::Game().IsPlayedTurn(AppDriver::South()); }));
    app.Step(1);
    const Engine::Vector3 spot = HandsProvider::Instance()->GetHandView(PlayerSeatType::South)->TableAnchor->Position();
    const CardView* played = nullptr;
    // The played card is recognised by its place: within 0.05 world units of South's table anchor
    // on both x and y, ignoring depth. If none is that close, `played` stays null and the
    // assertion below fails.
    for (const CardView* card : CardViewRegistry::Instance()->GetAll()) {
        const Engine::Vector3 at = Engine::Transform::Of(card->Owner()).Position();
        if (std::abs(at.x - spot.x) < 0.05f && std::abs(at.y - spot.y) < 0.05f) played = card;
    }
    ASSERT_TRUE(played && played->front);
    const auto& transform = Engine::Transform::Of(played->Owner());
    // The scale is taken as an absolute value because a mirrored card would otherwise give a
    // negative width; a width of 2 at scale -0.5 gives a half width of 0.5.
    const float halfWidth = played->front->WorldWidth() * std::abs(transform.LossyScale().x) / 2;
    const float halfHeight = played->front->WorldHeight() * std::abs(transform.LossyScale().y) / 2;
    const auto* camera = Engine::Camera::Main(app.World());
    const Engine::Vector3 low = camera->WorldToScreenPoint({spot.x - halfWidth, spot.y - halfHeight, spot.z});
    const Engine::Vector3 high = camera->WorldToScreenPoint({spot.x + halfWidth, spot.y + halfHeight, spot.z});
    const UiPlayerBadge* plate = nullptr;
    for (const auto* each : app.World().FindObjectsOfType<UiPlayerBadge>())
        if (each->SeatType == PlayerSeatType::South) plate = each;
    ASSERT_TRUE(plate && plate->Background);
    const auto corners = plate->Background->WorldCorners();
    // Corner 0 serves as the plate's low corner and corner 2 as its high one. A gap on one axis is
    // enough: a card spanning x 100 to 200 is clear of a plate starting at 210, whatever their
    // heights. Edges that just touch do not count as apart.
    const bool apart = corners[2].x < low.x || corners[0].x > high.x || corners[2].y < low.y || corners[0].y > high.y;
    EXPECT_TRUE(apart) << "card " << low.x << "," << low.y << " to " << high.x << "," << high.y << "; plate "
                       << corners[0].x << "," << corners[0].y << " to " << corners[2].x << "," << corners[2].y;
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppTableLookTest, ::testing::Values("phone", "tablet"));

}  // namespace
