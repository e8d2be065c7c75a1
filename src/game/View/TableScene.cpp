#include "game/View/TableScene.h"

#include <algorithm>

#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Input/InputSystem.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "game/ActorControllerRegistry.h"
#include "game/Animation/CardAnimLayout.h"
#include "game/Animation/TableOverlayAnim.h"
#include "game/CardViewRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameDifficulty.h"
#include "game/GameEventsDispatcher.h"
#include "game/GameStatistics.h"
#include "game/GameTasks.h"
#include "game/Settings.h"
#include "game/View/CardViewSprites.h"
#include "game/View/GameView.h"
#include "game/View/HandView.h"
#include "game/View/PanelStandIn.h"
#include "game/View/TableLook.h"
#include "game/View/TableView.h"
#include "game/View/UiTable.h"
#include "game/View/UndoButton.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
namespace L = TableLook;

namespace {

constexpr int BackgroundLayer = -10;
constexpr int TableSurfaceLayer = -5;

TableMetrics Measure(const Platform::DeviceProfile& device, CardViewSprites& sprites) {
    TableMetrics m;
    const float aspect = static_cast<float>(device.ScreenWidth) / static_cast<float>(std::max(1, device.ScreenHeight));
    m.HalfHeight = L::CameraSize;
    m.HalfWidth = L::CameraSize * aspect;
    m.Landscape = device.ScreenWidth > device.ScreenHeight;
    if (auto sprite = sprites.GetSprite(HeartsLogic::Card(HeartsLogic::CardSuitType::Spades,
                                                          HeartsLogic::CardRankType::Ace))) {
        m.SpriteWidth = sprite->WorldWidth();
        m.SpriteHeight = sprite->WorldHeight();
    }
    const float unitsPerPixel = 2 * m.HalfHeight / static_cast<float>(std::max(1, device.ScreenHeight));
    m.TopInset = (static_cast<float>(device.ScreenHeight) - device.SafeArea.Y - device.SafeArea.Height) * unitsPerPixel;
    m.BottomInset = device.SafeArea.Y * unitsPerPixel;
    // Portrait: five cards fit across; landscape: a card is a fifth of the height or so.
    m.BaseScale = m.Landscape ? 2 * m.HalfHeight / 5.5f / m.SpriteHeight
                              : 2 * m.HalfWidth * L::CardWidthShare / m.SpriteWidth;
    return m;
}

CardAnimLayout& MakeAnim(Engine::GameObject& parent, const char* name, CardAnimLayout::Timing times,
                         const TableLayout::Hands& hands) {
    auto& anim = parent.GetWorld().CreateObject(name, &parent).AddComponent<CardAnimLayout>();
    anim.Name = name;
    anim.Times = times;
    anim.Hands = hands;
    return anim;
}

}  // namespace

TableScene::Built TableScene::Build(Engine::World& world, const TableSceneOptions& options) {
    Built built;
    auto& root = world.CreateObject("Scene");
    auto& data = root.AddComponent<GameData>();
    data.Config = GameConfig::Load(options.ConfigFile);
    data.InitializeState();
    world.CreateObject("Settings").AddComponent<Settings>();
    world.CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
    world.CreateObject("GameTasks").AddComponent<GameTasks>();
    auto& sprites = world.CreateObject("CardViewSprites").AddComponent<CardViewSprites>();
    sprites.Assets = options.Assets;
    world.CreateObject("CardViewRegistry").AddComponent<CardViewRegistry>();
    world.CreateObject("ActorControllerRegistry").AddComponent<ActorControllerRegistry>();
    world.CreateObject("GameStatistics").AddComponent<GameStatistics>();
    world.CreateObject("GameDifficulty").AddComponent<GameDifficulty>();

    auto& cameraObject = world.CreateObject("Main Camera");
    Engine::Transform::Of(cameraObject).SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(L::CameraSize);
    camera.SetPixelSize(options.Device.ScreenWidth, options.Device.ScreenHeight);
    world.CreateObject("EventSystem").AddComponent<Engine::InputSystem>();

    const TableMetrics metrics = Measure(options.Device, sprites);

    // The theme's background, one instance per orientation; the present one is shown.
    for (const bool landscape : {false, true}) {
        auto& background = world.CreateObject(landscape ? "UiTableLandscape" : "UiTablePortrait");
        auto& container = world.CreateObject("Container", &background, landscape == metrics.Landscape);
        Engine::Transform::Of(container).SetLocalPosition({0, 0, 1});
        auto& uiTable = background.AddComponent<UiTable>();
        uiTable.UseLandscape = landscape;
        uiTable.Container = &container;
        uiTable.Assets = options.Assets;
        uiTable.SortingLayer = BackgroundLayer;
    }

    auto& table = world.CreateObject("Table");
    TableLayout::Hands hands{};
    for (int seat = 0; seat < HeartsLogic::NumSeats; ++seat) {
        auto& hand = world.CreateObject("Hand", &table).AddComponent<HandView>();
        hand.SeatType = static_cast<PlayerSeatType>(seat);
        hand.CardsHidden = hand.SeatType != PlayerSeatType::South;
        hand.Metrics = metrics;
        hands[seat] = &hand;
        built.Hands[seat] = &hand;
    }

    // The surface between the hands takes taps and drops; cards lie in front of it.
    auto& surface = world.CreateObject("TableView", &table);
    Engine::Transform::Of(surface).SetLocalPosition({0, L::TableCentreY, 0.5f});
    surface.AddComponent<Engine::SpriteRenderer>().SetSortingLayer(TableSurfaceLayer);
    auto& surfaceHit = surface.AddComponent<Engine::BoxCollider2D>();
    surfaceHit.SetSize({2 * metrics.HalfWidth, 2 * metrics.HalfHeight * 0.5f});
    auto& tableView = surface.AddComponent<TableView>();
    auto& standIn = world.CreateObject("PanelStandIn", &table).AddComponent<PanelStandIn>();
    standIn.Build(metrics.CardWidth() * 0.9f);
    tableView.StandIn = &standIn;
    built.StandIn = &standIn;

    auto& undo = world.CreateObject("UndoButton", &table);
    Engine::Transform::Of(undo).SetLocalPosition({-metrics.HalfWidth + L::UndoButtonInset,
                                                  metrics.HalfHeight - metrics.TopInset - L::UndoButtonInset, -0.5f});
    built.Undo = &undo.AddComponent<UndoButton>();
    built.Undo->Build(metrics.CardWidth() * 0.6f);

    auto& animations = world.CreateObject("Animations", &table);
    auto& view = animations.AddComponent<GameView>();
    view.Shuffle = &MakeAnim(animations, "CardAnimShuffle",
                             {L::DealTime, L::SlowDealTime, L::DealStagger, L::SlowDealStagger, 0, 0, 0, 0,
                              L::GatherTime, L::SlowGatherTime},
                             hands);
    view.Shuffle->GatherFirst = true;
    view.Pass = &MakeAnim(animations, "CardAnimPass", {L::PassTime, L::SlowPassTime}, hands);
    view.UpdateSelectedCards =
        &MakeAnim(animations, "CardAnimUpdateSelectedCards", {L::SelectTime, L::SlowSelectTime}, hands);
    view.PlayCard = &MakeAnim(animations, "CardAnimPlayCard", {L::PlayTime, L::SlowPlayTime}, hands);
    view.CollectCards = &MakeAnim(animations, "CardAnimCollectCards",
                                  {L::CollectTime, L::SlowCollectTime, L::CollectStagger, L::SlowCollectStagger,
                                   L::CollectDelay, L::SlowCollectDelay},
                                  hands);
    view.StartPlayerTurn = &MakeAnim(animations, "CardAnimStartTurn", {L::TurnTime, L::SlowTurnTime}, hands);
    view.EndRound = &MakeAnim(animations, "CardAnimEndRound",
                              {L::EndRoundTime, L::SlowEndRoundTime, 0, 0, 0, 0, L::EndRoundShowTime,
                               L::SlowEndRoundShowTime},
                              hands);
    view.EndRound->ShowPoints = true;
    view.LoadGame = &MakeAnim(animations, "CardAnimLoadGame", {L::LoadTime, L::SlowLoadTime}, hands);
    view.RejectTrick = &MakeAnim(animations, "CardAnimRejectTrick", {L::UndoTime, L::SlowUndoTime}, hands);
    auto& heart = world.CreateObject("BreakHeart", &animations).AddComponent<TableOverlayAnim>();
    heart.Build(TableOverlayAnim::Kind::BrokenHeart, metrics.HalfWidth);
    view.BreakHeart = &heart;
    auto& moon = world.CreateObject("ShootTheMoon", &animations).AddComponent<TableOverlayAnim>();
    moon.Build(TableOverlayAnim::Kind::ShootTheMoon, metrics.HalfWidth);
    view.ShootTheMoon = &moon;
    built.View = &view;

    auto& controller = world.CreateObject("GameController").AddComponent<GameController>();
    controller.RandomSource = options.Random;
    return built;
}

}  // namespace Hearts
