// South's hand after the score panel opened during a deal, in the app the person runs: every card is drawn
// over its left-hand neighbour, so its own strip shows, and a tap on a playable card's strip reaches it.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "AppDriver.h"
#include "engine/Input/InputSystem.h"
#include "engine/World/Camera.h"
#include "engine/World/SortKey.h"
#include "engine/World/Transform.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/View/CardView.h"
#include "game/session/PlayerController.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiScorePanel.h"

namespace {

using namespace Hearts;

// The cards of the hand drawn under their left-hand neighbour (their own strip hidden), and the playable
// ones a tap at their strip does not reach.
std::vector<std::string> HiddenOrUnreachableCards(HeartsApp::App& app) {
    std::vector<std::string> faults;
    std::vector<CardView*> cards = ActorControllerRegistry::Instance()->MyPlayer()->GetHandCardViews();
    std::sort(cards.begin(), cards.end(), [](CardView* a, CardView* b) {
        return Engine::Transform::Of(a->Owner()).Position().x < Engine::Transform::Of(b->Owner()).Position().x;
    });
    const auto* camera = Engine::Camera::Main(app.World());
    const auto* input = Engine::InputSystem::Find(app.World());
    if (!camera || !input) return {"no camera or input"};
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string name = cards[i]->Owner().Name();
        const auto& transform = Engine::Transform::Of(cards[i]->Owner());
        const Engine::Vector3 at = transform.Position();
        if (i > 0 && !(Engine::SortKey::Of(cards[i - 1]->Owner(), 0) < Engine::SortKey::Of(cards[i]->Owner(), 0)))
            faults.push_back(name + " drawn under its left-hand neighbour");
        if (!cards[i]->Collider->Enabled()) continue;  // not playable now
        const float half = cards[i]->Collider->Size().x / 2 * transform.LossyScale().x;
        float x = at.x;
        // Overlapped by its right-hand neighbour: the middle of the strip left uncovered.
        if (i + 1 < cards.size()) {
            const float next = Engine::Transform::Of(cards[i + 1]->Owner()).Position().x;
            x = std::min(at.x, at.x - half + (next - at.x) / 2);
        }
        const Engine::Vector3 screen = camera->WorldToScreenPoint({x, at.y, at.z});
        const auto* hit = input->HitTest({screen.x, static_cast<float>(camera->PixelHeight()) - screen.y});
        if (!hit || &hit->Owner() != &cards[i]->Owner()) faults.push_back(name + " not reached by a tap");
    }
    return faults;
}

// Opened from the menu during each next round's deal, at a different moment each round, and closed once
// the deal is over.
TEST(AppHandDepthTest, EveryCardOfTheHandIsVisibleAndTappableAfterThePanelOpenedDuringADeal) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* menu = app.World().FindObjectOfType<UiMenuPanel>();
    auto* score = app.World().FindObjectOfType<UiScorePanel>(true);
    auto* shuffle = app.World().FindObjectOfType<CardAnimShuffle>(true);
    ASSERT_TRUE(menu && score && shuffle);
    const double openAfter[] = {0.1, 0.4, 0.7, 1.0};  // seconds into the deal
    for (double moment : openAfter) {
        const size_t finished = AppDriver::Game().FinishedRoundScores().size();
        ASSERT_TRUE(AppDriver::PlayUntil(app, [&] {
            return AppDriver::Game().RoundFinished() && AppDriver::Game().FinishedRoundScores().size() > finished;
        }));
        // Continue, then the moment the deal starts.
        ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return !shuffle->IsDone(); }));
        for (double t = 0; t < moment; t += 0.05) app.Step(0.05);
        AppDriver::Press(app, *menu->ScoresButton.Get());
        for (int i = 0; i < 40; ++i) app.Step(0.05);
        ASSERT_TRUE(score->IsShown()) << moment;
        score->Hide();
        ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !GameTasks::Instance()->IsFurtherTask(); })) << moment;
        app.Step(1);
        EXPECT_THAT(HiddenOrUnreachableCards(app), ::testing::IsEmpty()) << "opened " << moment << " s into the deal";
    }
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
