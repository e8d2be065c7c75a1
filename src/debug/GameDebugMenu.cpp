/*
 * Provides a debug page whose buttons act on the running game. Apart from a copy of the settings
 * text the page holds no game state: the actions that need the game controller or the inventory
 * look it up when they run, and log a warning and stop if it is missing. The overlay buttons hand
 * a delayed routine to the controller, while the others take effect at once.
 */
#include "debug/GameDebugMenu.h"

#include <utility>
#include <vector>

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "game/Animation/GameAnim.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/items/InventoryHelper.h"
#include "game/record/Settings.h"
#include "game/session/DebugFlipCards.h"
#include "game/session/GameController.h"

namespace Hearts {

using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

namespace {

// Nothing refers to this object by name; constructing it is its whole use, so it must not be
// dropped as unused.
const Tarrow::DebugMenu::DebugPageRegistrar<GameDebugMenu> registrar;

const std::vector<Card>& FiftyHearts() {
    // Built on first use and shared by later presses. At the usual one point a heart, fifty copies
    // make the 50 points named on the buttons.
    static const std::vector<Card> cards(GameDebugMenu::ExtraHearts,
                                         Card(HeartsLogic::CardSuitType::Hearts, HeartsLogic::CardRankType::Rank10));
    return cards;
}

// Takes the name by value, because the routine outlives the caller's string. The controller is
// looked up again after the wait, since the scene may have changed meanwhile.
template <class Anim>
Engine::Routine StartAfterDelay(std::string name) {
    co_await Engine::Wait::Seconds(GameDebugMenu::AnimationDelaySeconds);
    auto* controller = GameController::Instance();
    auto* anim = controller ? controller->GetWorld().FindObjectOfType<Anim>(true) : nullptr;
    if (!anim) {
        Tarrow::Debug::LogWarning("Game Hearts: no " + name + " in the scene to start");
        co_return;
    }
    // Started as the table queue starts a task, but outside the queue.
    anim->StartTask();
}

}  // namespace

void GameDebugMenu::OnEnable() {
    const auto* settings = Settings::Instance();
    // Refreshed at each showing and empty without settings. The long-text row reads this field
    // through a callback, so the row itself is made only once.
    settingsJson = settings ? settings->GetDataJson() : std::string();
    if (!pageCreated) CreatePage();
}

void GameDebugMenu::CreatePage() {
    pageCreated = true;
    AddText("Animation Speed", std::string());
    // The scale is static, so the choice outlasts the page and does not reset when it closes.
    AddButton("Fast Mode", Bind("FastMode", [] { GameAnim::TimeScale = FastTimeScale; }));
    AddButton("Normal Mode", Bind("NormalMode", [] { GameAnim::TimeScale = 1; }));
    AddButton("Flip Cards", Bind("FlipCards", [] { FlipCards(); }));
    AddButton("Anim ShootTheMoon 10s", Bind("AnimShootTheMoon", [] { AnimShootTheMoon(); }));
    AddButton("Anim BreakHeart 10s", Bind("AnimBreakHeart", [] { AnimBreakHeart(); }));
    AddButton("Add 50 Points to player", Bind("AddPointsToPlayer", [] { AddPointsToPlayer(); }));
    AddButton("Add 50 Points top enemies", Bind("AddPointsToEnemies", [] { AddPointsToEnemies(); }));
    AddButton("Add 2 rewarded Undos", Bind("AddRewardedUndos", [] { AddItem(FreeUndoItemId, 2); }));
    AddButton("Add 1 paid Undo", Bind("AddPaidUndo", [] { AddItem(PaidUndoItemId, 1); }));
    AddLongText("Settings", [this] { return settingsJson; });
}

void GameDebugMenu::FlipCards() {
    DebugFlipCards::SetFlipped(!DebugFlipCards::Flipped());
}

template <class Select>
void GameDebugMenu::AddPoints(Select select, const char* buttonName) {
    auto* controller = GameController::Instance();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& logic = controller ? controller->Logic() : nullptr;
    if (!logic) {
        Tarrow::Debug::LogWarning(std::string("Game Hearts: ") + buttonName + " needs a running game");
        return;
    }
    // Not rescored here: the hearts count from the next rescoring of the round.
    for (auto& player : logic->Players())
        if (select(player.SeatType())) player.AddCopiesToCollection(FiftyHearts());
}

void GameDebugMenu::AddPointsToPlayer() {
    bool done = false;
    // Picks at most one South seat: exchange returns false the first time and true afterwards. The
    // seat is tested first so that other seats do not use up the flag.
    AddPoints([&done](PlayerSeatType seat) { return seat == PlayerSeatType::South && !std::exchange(done, true); },
              "Add 50 Points to player");
}

void GameDebugMenu::AddPointsToEnemies() {
    AddPoints([](PlayerSeatType seat) { return seat != PlayerSeatType::South; }, "Add 50 Points top enemies");
}

template <class Anim>
void GameDebugMenu::StartAnimationLater(const char* buttonName) {
    auto* controller = GameController::Instance();
    if (!controller) {
        Tarrow::Debug::LogWarning(std::string("Game Hearts: ") + buttonName + " needs the game scene");
        return;
    }
    // The controller runs the routine, so the countdown does not depend on this page staying open.
    controller->StartRoutine(StartAfterDelay<Anim>(std::string(Engine::TypeName<Anim>::Short)));
}

void GameDebugMenu::AnimShootTheMoon() {
    StartAnimationLater<UiTableAnimShootTheMoon>("Anim ShootTheMoon 10s");
}

void GameDebugMenu::AnimBreakHeart() {
    StartAnimationLater<UiTableAnimBreakHeart>("Anim BreakHeart 10s");
}

void GameDebugMenu::AddItem(const std::string& itemId, int count) {
    auto* inventory = InventoryHelper::Current();
    if (!inventory) {
        Tarrow::Debug::LogWarning("Game Hearts: no inventory to add " + itemId + " to");
        return;
    }
    inventory->AddItem(itemId, count);
}

}  // namespace Hearts
