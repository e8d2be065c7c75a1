/*
 * Assembles the whole game scene in one pass, from the library gate and the game record to the
 * controller that starts play. Build runs the helpers below in a fixed order, because later ones
 * need what earlier ones made: the card pictures give the sizes, the sizes place the hands, the
 * hands place the placeholder, and the game view collects the animations and overlays. The world
 * holds the objects, and the helpers pass on plain references and pointers to them. Two facts
 * steer the whole build: whether start-up is gated, and the measured TableMetrics.
 */
#include "game/View/TableScene.h"

#include <algorithm>

#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Input/InputSystem.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "Tarrow/TarrowInitializer.h"
#include "game/session/ActorControllerRegistry.h"
#include "game/Adapters/GameEventBusBridge.h"
#include "game/Animation/CardAnimCollectCards.h"
#include "game/Animation/CardAnimEndRound.h"
#include "game/Animation/CardAnimFirstDealing.h"
#include "game/Animation/CardAnimLoadGame.h"
#include "game/Animation/CardAnimPass.h"
#include "game/Animation/CardAnimPlayCard.h"
#include "game/Animation/CardAnimRejectTrick.h"
#include "game/Animation/CardAnimShuffle.h"
#include "game/Animation/CardAnimStartTurn.h"
#include "game/Animation/CardAnimUpdateSelectedCards.h"
#include "game/Animation/TableTweens.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/CustomEventsHandler.h"
#include "game/session/DebugFlipCardsHandler.h"
#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/record/GameDifficulty.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/record/GameStatistics.h"
#include "game/session/GameTasks.h"
#include "game/record/Settings.h"
#include "game/start/TarrowInitializationChecker.h"
#include "game/View/CardViewSprites.h"
#include "game/View/GameView.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "game/View/TableLook.h"
#include "game/View/TableMetrics.h"
#include "game/View/TableView.h"
#include "game/View/UiTable.h"
#include "game/wrappers/CrossPromoPopupController.h"
#include "game/wrappers/QVLibWrapperRateAppHandler.h"
#include "game/wrappers/SharingProvider.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"
#include "ui_toolkit/Adjuster/AdjusterTracker.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Audio/GameSoundHandler.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"
#include "ui_toolkit/SpriteLayout/SpriteVerticalLayout.h"
#include "ui_toolkit/Widgets/UiActivityIndicator.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
namespace L = TableLook;

namespace {

// Turns the device's pixels and one card picture into world units. It needs sprites with its
// Assets already set, because it asks for a picture at once. The ace of spades stands for the
// whole deck, so card pictures of differing sizes would not be noticed here.
TableMetrics Measure(const Platform::DeviceProfile& device, CardViewSprites& sprites) {
    TableMetrics m;
    // The casts keep the fraction, since dividing whole numbers would turn 1080 by 1920 into 0.
    // That screen gives 0.5625, so a camera size of 5 makes the half width 2.8125. The max keeps a
    // reported height of 0 from becoming a division by zero.
    const float aspect =
        static_cast<float>(device.ScreenWidth) / static_cast<float>(std::max(1, device.ScreenHeight));
    m.HalfHeight = L::CameraSize;
    m.HalfWidth = L::CameraSize * aspect;
    // A square screen counts as portrait, as the width must be strictly greater. This one flag
    // picks the scale rule below, the background shown and the side the overlay canvas is matched
    // to.
    m.Landscape = device.ScreenWidth > device.ScreenHeight;
    // Without a picture the sizes keep the defaults of TableMetrics, 1.25 by 1.75, so the scale
    // can still be worked out.
    if (auto sprite = sprites.GetSprite(
            HeartsLogic::Card(HeartsLogic::CardSuitType::Spades, HeartsLogic::CardRankType::Ace))) {
        m.SpriteWidth = sprite->WorldWidth();
        m.SpriteHeight = sprite->WorldHeight();
    }
    // The orthographic size is half the view's height, so the full height of 2 * HalfHeight is
    // spread over the screen's pixels. With a half height of 5 and 2000 pixels, one pixel is 0.005
    // units.
    const float unitsPerPixel = 2 * m.HalfHeight / static_cast<float>(std::max(1, device.ScreenHeight));
    // Y plus Height is taken as the upper edge of the safe area, and what remains above it is the
    // inset. On a height of 2000, a safe area with Y 60 and height 1840 leaves 100 pixels, which
    // is 0.5 units at 0.005 each.
    m.TopInset = (static_cast<float>(device.ScreenHeight) - device.SafeArea.Y - device.SafeArea.Height) *
                 unitsPerPixel;
    // Portrait: five cards fit across; landscape: a card is a fifth of the height or so.
    m.BaseScale = m.Landscape ? 2 * m.HalfHeight / L::LandscapeCardsPerHeight / m.SpriteHeight
                              : 2 * m.HalfWidth * L::CardWidthShare / m.SpriteWidth;
    // The scale is the wanted card size divided by the picture's own size, so it follows when the
    // pictures change. In portrait, a view 5.625 wide and a share of 0.2 want a card 1.125 wide,
    // and a picture 1.25 wide then gets scale 0.9. In landscape, a view 10 high with 5 cards to
    // the height wants a card 2 high, which gives about 1.143 for a picture 1.75 high.
    return m;
}

// Puts an animation on a child object of its own under parent. The caller sets the timings on the
// returned reference and must then store its address in the GameView, or the view cannot reach the
// animation.
template <class T>
T& MakeAnim(Engine::GameObject& parent, const char* name) {
    return parent.GetWorld().CreateObject(name, &parent).AddComponent<T>();
}

// Makes an empty object that serves only as a position. The object gets its parent first and
// SetPosition is called afterwards, so the point is given as a world position and not as an offset
// from the parent.
Engine::Transform& MakePoint(Engine::GameObject& parent, const char* name, Engine::Vector3 at) {
    auto& transform = Engine::Transform::Of(parent.GetWorld().CreateObject(name, &parent));
    transform.SetPosition(at);
    return transform;
}

// One seat: its layout (row or column, per orientation), depth sorting, table spot and pile.
HandView& MakeHand(Engine::GameObject& table, PlayerSeatType seat, const TableMetrics& m) {
    Engine::World& world = table.GetWorld();
    // Indexed by the seat's number, so this order must match PlayerSeatType: South 0, West 1,
    // North 2, East 3. A seat added or moved in the enum needs the same change here.
    static constexpr const char* Names[] = {"Hand South", "Hand West", "Hand North", "Hand East"};
    auto& object = world.CreateObject(Names[static_cast<int>(seat)], &table);
    // The layout sits on a child object, so its depth can be set without moving the hand object
    // that also carries the two anchors.
    auto& layoutObject = world.CreateObject("Layout", &object);
    Engine::Transform::Of(layoutObject).SetPosition({0, 0, L::HandDepth});
    const bool row = seat == PlayerSeatType::South || seat == PlayerSeatType::North;
    // Both layout kinds are handled through their shared base from here on, so the settings after
    // the branch are written once for rows and columns.
    UiToolkit::SpriteAxisLayout* layout = nullptr;
    if (row) {
        layout = &layoutObject.AddComponent<UiToolkit::SpriteHorizontalLayout>();
    } else {
        auto& column = layoutObject.AddComponent<UiToolkit::SpriteVerticalLayout>();
        column.InvertContentSize = true;
        layout = &column;
    }
    layout->IsAnchoredSize = true;
    layout->UseMaximumFreeSpace = true;
    layout->LerpSpeed = L::LayoutLerpSpeed;
    auto& sorting = layoutObject.AddComponent<UiToolkit::SpriteSorting>();
    // The switch sits on the same object as the layout it controls. MakeFlipCardsHandler relies on
    // that: it finds the switch through the layout's owner.
    auto& adjuster = layoutObject.AddComponent<UiToolkit::AdjusterSwitchSpriteLayout>();
    adjuster.Layout = layout;
    using Mode = UiToolkit::AdjusterSwitchSpriteLayout::ModeData;
    // Both points start at the table's centre height with x at 0, and each case below changes only
    // the coordinates that differ for its seat. The depths are separate, so the pile and the
    // played cards lie in different planes.
    Engine::Vector3 spot{0, L::TableCentreY, L::TableDepth};
    Engine::Vector3 pile{0, L::TableCentreY, L::PileDepth};
    Engine::Vector3 rotation;
    Engine::Vector2 show;
    // Pivot 1 puts a row's bottom edge (a column's left edge) on the anchor, 0 its top (right) edge.
    switch (seat) {
        case PlayerSeatType::South:
            layout->Pivot = 1;
            adjuster.InPortrait = Mode{L::SouthSpanMin, L::SouthSpanMax, 1, L::SouthOffset};
            adjuster.InLandscape =
                Mode{L::LandscapeSouthSpanMin, L::LandscapeSouthSpanMax, 1, L::SouthOffset};
            spot.y = L::TableSouthY;
            // The pile is put beyond the half size of the view on the seat's own side, so it
            // follows the screen's shape. With a half height of 5 and a PileOutside of 1, South's
            // pile is at y -6 and North's at 6. West and East do the same with the half width on
            // x.
            pile.y = -m.HalfHeight - L::PileOutside;
            rotation = L::SouthRotation;
            show = L::SouthShowOffset;
            break;
        case PlayerSeatType::North:
            layout->Pivot = 0;
            adjuster.InPortrait = Mode{L::NorthSpanMin, L::NorthSpanMax, 0, L::NorthOffset};
            adjuster.InLandscape =
                Mode{L::LandscapeNorthSpanMin, L::LandscapeNorthSpanMax, 0, L::NorthOffset};
            spot.y = L::TableNorthY;
            pile.y = m.HalfHeight + L::PileOutside;
            rotation = L::NorthRotation;
            show = L::NorthShowOffset;
            break;
        case PlayerSeatType::West:
            layout->Pivot = 1;
            // The side seats use one mode for both orientations, while South and North have a span
            // of their own for landscape.
            adjuster.InPortrait = adjuster.InLandscape = Mode{L::SideSpanMin, L::SideSpanMax, 0, 0};
            pile.x = -m.HalfWidth - L::PileOutside;
            rotation = L::WestRotation;
            show = L::WestShowOffset;
            break;
        case PlayerSeatType::East:
            layout->Pivot = 0;
            adjuster.InPortrait = adjuster.InLandscape = Mode{L::SideSpanMin, L::SideSpanMax, 1, 0};
            pile.x = m.HalfWidth + L::PileOutside;
            rotation = L::EastRotation;
            show = L::EastShowOffset;
            break;
    }
    auto& hand = object.AddComponent<HandView>();
    hand.SeatType = seat;
    // Only South, the human's seat, has its cards face up.
    hand.CardsHidden = seat != PlayerSeatType::South;
    hand.Layout = layout;
    hand.Sorting = &sorting;
    // The anchors are made after the switch because spot and pile are final only then.
    // MakePlaceholder reads TableAnchor later, so the hands must be built before it.
    hand.TableAnchor = &MakePoint(object, "TableAnchor", spot);
    hand.CollectionAnchor = &MakePoint(object, "CollectionAnchor", pile);
    hand.TargetRotation = rotation;
    hand.CollectionShowOffset = show;
    return hand;
}

// A faint card on the human's table spot: where the selected card will go.
Engine::GameObject& MakePlaceholder(Engine::GameObject& table, HandView& south, CardViewSprites& sprites,
                                    const TableMetrics& m) {
    auto& object = table.GetWorld().CreateObject("CardPlaceholder", &table);
    auto& transform = Engine::Transform::Of(object);
    // The placeholder takes its place from South's anchor rather than from the constants, so it
    // stays under the played card if that spot is moved. A hand without an anchor would put it at
    // the origin.
    Engine::Vector3 at = south.TableAnchor ? south.TableAnchor->Position() : Engine::Vector3{};
    // The shift in depth keeps the placeholder behind the real card that lands on the same spot.
    at.z += L::PlaceholderBehind;
    transform.SetPosition(at);
    // The same scale as South's cards, so the outline matches the card that will cover it.
    transform.SetLocalScale({m.BaseScale, m.BaseScale, 1});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprites.GetBack());
    renderer.SetColor({1, 1, 1, L::PlaceholderAlpha});
    // It starts hidden. TableView checks in each Update whether the human has a card selected on
    // their turn, and switches this object on or off to match.
    object.SetActive(false);
    return object;
}

// The busy marker shown while the round-end display runs: a small rounded square turning in steps.
UiToolkit::UiActivityIndicator& MakeActivityIndicator(Engine::GameObject& canvas) {
    Engine::World& world = canvas.GetWorld();
    auto& content = world.CreateObject("ActivityIndicator", &canvas);
    auto& contentRect = content.AddComponent<Engine::Ui::RectTransform>();
    contentRect.SetAnchoredPosition(L::BusyMarkerPosition);
    auto& icon = world.CreateObject("Icon", &content);
    auto& iconRect = icon.AddComponent<Engine::Ui::RectTransform>();
    iconRect.SetSizeDelta({L::BusyMarkerSize, L::BusyMarkerSize});
    auto& image = icon.AddComponent<Engine::Ui::Image>();
    image.SetCornerRadius(L::BusyMarkerRadius);
    // The marker must not catch taps meant for what lies under it.
    image.SetRaycastTarget(false);
    auto& indicator = content.AddComponent<UiToolkit::UiActivityIndicator>();
    indicator.Content = &content;
    indicator.Image = &image;
    indicator.Icon = &iconRect;
    // Hiding comes last, once the indicator has its content, image and icon to work on.
    indicator.Hide();
    return indicator;
}

// Starts the library for a scene opened without the first scene; true while the controller must wait for it.
bool OpenGate(Engine::World& world, const TableSceneOptions& options) {
    const auto* library = Tarrow::TarrowInitializer::Instance();
    // Gating needs both the option and a library that is not ready. A library that exists but is
    // still starting gives true and no second one is created; a missing one is created here and
    // also gives true. With the option off the result is false whatever the library's state.
    const bool gated = options.StartUpGate && !(library && library->Initialized());
    if (gated && !library) Tarrow::TarrowInitializer::CreateForFirstScene(world);
    return gated;
}

// Behind the first scene the record is loaded already and kept across the scene load; a second holder
// would read it again only to be destroyed as a duplicate. Behind the gate, the gate loads it.
void MakeRecord(Engine::World& world, const TableSceneOptions& options, bool gated) {
    // A record that is already kept wins: ConfigFile is then not read, and the record's own
    // PlayerTypeSource stays as it was.
    if (GameData::Instance()) return;
    auto& data = world.CreateObject("Scene").AddComponent<GameData>();
    // The configuration and the player type source are set before InitializeState, so the state is
    // loaded with both in place.
    data.Config = GameConfig::Load(options.ConfigFile);
    data.PlayerTypeSource = options.PlayerTypeSource;
    if (!gated) data.InitializeState();
}

// The picture that goes along with a recommendation of the game.
constexpr const char* ShareImagePath = "Overlays/LogoPhone";

// The order of creation matters here, as the notes on the single steps say. A new service that
// listens to the toolkit's bus belongs after the bridge, and one that the layout switches depend
// on must be made here, before MakeTable creates those switches.
void MakeGameServices(Engine::World& world, const TableSceneOptions& options) {
    world.CreateObject("Settings").AddComponent<Settings>();
    world.CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
    // Before any layout switch: they subscribe to the toolkit's bus when they are created.
    world.CreateObject("GameEventBusBridge").AddComponent<GameEventBusBridge>();
    // Whether ads show, for the layout switches; before the tracker, which reads it at its creation.
    world.CreateObject("AdjusterDataProvider").AddComponent<UiToolkit::AdjusterDataProvider>();
    world.CreateObject("AdjusterTracker").AddComponent<UiToolkit::AdjusterTracker>();
    // Feeds the footer's height from the ad module to the hands and the stretched content.
    world.CreateObject("BannerHeightProvider").AddComponent<UiToolkit::BannerHeightProvider>();
    world.CreateObject("CustomEventsHandler").AddComponent<CustomEventsHandler>();
    world.CreateObject("QVLibWrapperRateAppHandler").AddComponent<QVLibWrapperRateAppHandler>();
    world.CreateObject("CrossPromoPopupController").AddComponent<CrossPromoPopupController>();
    auto& sharing = world.CreateObject("SharingProvider").AddComponent<SharingProvider>();
    // The game's logo goes along with the message.
    if (options.Assets) sharing.Img = options.Assets->LoadTexture(ShareImagePath);
    // Each entry is called once with the world and makes its own object. An empty std::function in
    // the list would throw when called, so callers must add only filled ones.
    for (const auto& make : options.ExtraComponents) make(world);
    world.CreateObject("GameSoundHandler").AddComponent<UiToolkit::GameSoundHandler>();
    world.CreateObject("GameTasks").AddComponent<GameTasks>();
}

// The card pictures and the 52 views drawn with them.
CardViewSprites& MakeCardViews(Engine::World& world, const TableSceneOptions& options) {
    auto& sprites = world.CreateObject("CardViewSprites").AddComponent<CardViewSprites>();
    // Must be set before the first picture is asked for, which happens in Measure, soon after this
    // returns.
    sprites.Assets = options.Assets;
    auto& registry = world.CreateObject("CardViewRegistry").AddComponent<CardViewRegistry>();
    registry.InitialPosition = L::InitialCardPosition;
    registry.InitialPositionStep = L::InitialCardStep;
    return sprites;
}

// TableView finds the human's controller through the ActorControllerRegistry made here. Until a
// player is registered, its taps and drops do nothing.
void MakeTableServices(Engine::World& world) {
    world.CreateObject("ActorControllerRegistry").AddComponent<ActorControllerRegistry>();
    world.CreateObject("GameStatistics").AddComponent<GameStatistics>();
    world.CreateObject("GameDifficulty").AddComponent<GameDifficulty>();
    world.CreateObject("TableTweens").AddComponent<TableTweens>();
}

void MakeCamera(Engine::World& world, const Platform::DeviceProfile& device) {
    auto& cameraObject = world.CreateObject("Main Camera");
    Engine::Transform::Of(cameraObject).SetLocalPosition(L::CameraPosition);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Measure takes its half height from this same constant. If the camera got another size, the
    // hands, piles and tap surface would no longer fit what is seen.
    camera.SetOrthographicSize(L::CameraSize);
    camera.SetPixelSize(device.ScreenWidth, device.ScreenHeight);
    world.CreateObject("EventSystem").AddComponent<Engine::InputSystem>();
}

// The theme's background, one instance per orientation; the present one is shown.
void MakeBackgrounds(Engine::World& world, const TableSceneOptions& options, const TableMetrics& metrics) {
    // Both orientations are built up front. Only the inner container is switched on or off; the
    // object with the UiTable stays active in both cases, so the component of the unseen
    // background remains active too.
    for (const bool landscape : {false, true}) {
        auto& background = world.CreateObject(landscape ? "UiTableLandscape" : "UiTablePortrait");
        auto& container = world.CreateObject("Container", &background, landscape == metrics.Landscape);
        Engine::Transform::Of(container).SetLocalPosition(L::BackgroundOffset);
        auto& uiTable = background.AddComponent<UiTable>();
        uiTable.UseLandscape = landscape;
        uiTable.Container = &container;
        uiTable.Assets = options.Assets;
        uiTable.SortingLayer = L::BackgroundLayer;
    }
}

// The four hands and the surface between them, which takes taps and drops; cards lie in front of it.
Engine::GameObject& MakeTable(Engine::World& world, CardViewSprites& sprites, const TableMetrics& metrics,
                              TableScene::Built& built) {
    auto& table = world.CreateObject("Table");
    auto& provider = world.CreateObject("HandsProvider").AddComponent<HandsProvider>();
    // The loop number becomes the seat, the index in built.Hands and the position in
    // provider.Hands, so all three agree. Built has room for four hands, and NumSeats must not
    // exceed that.
    for (int seat = 0; seat < HeartsLogic::NumSeats; ++seat) {
        HandView& hand = MakeHand(table, static_cast<PlayerSeatType>(seat), metrics);
        provider.Hands.emplace_back(&hand);
        built.Hands[seat] = &hand;
    }
    auto& surface = world.CreateObject("TableView", &table);
    Engine::Transform::Of(surface).SetLocalPosition({0, L::TableCentreY, L::SurfaceDepth});
    // The renderer gets a sorting layer but no sprite here, so the surface takes input without a
    // picture of its own.
    surface.AddComponent<Engine::SpriteRenderer>().SetSortingLayer(L::TableSurfaceLayer);
    auto& surfaceHit = surface.AddComponent<Engine::BoxCollider2D>();
    // The hit box is as wide as the view but covers only a share of its height. A view of 5.625 by
    // 10 with a share of 0.5 gives a box of 5.625 by 5 around the table's centre.
    surfaceHit.SetSize({2 * metrics.HalfWidth, 2 * metrics.HalfHeight * L::SurfaceHeightShare});
    auto& tableView = surface.AddComponent<TableView>();
    // Hands[0] is South, filled by the loop above. Building the surface before the hands would
    // dereference a null pointer here.
    tableView.CardPlaceholder = &MakePlaceholder(table, *built.Hands[0], sprites, metrics);
    built.Table = &tableView;
    return table;
}

// The testers' card flip over the three computer hands. Built inactive so the hands are listed before
// the handler saves their offsets.
void MakeFlipCardsHandler(Engine::World& world, const TableScene::Built& built) {
    auto& object = world.CreateObject("DebugFlipCardsHandler", nullptr, false);
    auto& handler = object.AddComponent<DebugFlipCardsHandler>();
    // The lambda uses built.Hands without a check, so the hands must exist. A hand without a
    // layout still adds an entry, with a null switch, which keeps the list at three entries in the
    // order West, North, East. The same flipped offset fills both offset fields of the entry.
    const auto add = [&](PlayerSeatType seat, float flipped) {
        auto* layout = built.Hands[static_cast<int>(seat)]->Layout.Get();
        auto* adjuster = layout ? layout->Owner().GetComponent<UiToolkit::AdjusterSwitchSpriteLayout>() : nullptr;
        handler.Hands.push_back({adjuster, flipped, flipped});
    };
    add(PlayerSeatType::West, L::FlippedWestOffset);
    add(PlayerSeatType::North, L::FlippedNorthOffset);
    add(PlayerSeatType::East, L::FlippedEastOffset);
    object.SetActive(true);
}

// The game view and the card animations it queues.
GameView& MakeAnimations(Engine::GameObject& animations) {
    // The view is made first, then each animation is created, given its normal and slow timings,
    // and linked to the view. BreakHeart, ShootTheMoon and ActivityIndicator are still unset when
    // this returns, since they need the canvas that MakeOverlays creates.
    auto& view = animations.AddComponent<GameView>();
    auto& shuffle = MakeAnim<CardAnimShuffle>(animations, "CardAnimShuffle");
    shuffle.MotionBeginTime = L::GatherTime;
    shuffle.SlowMotionBeginTime = L::SlowGatherTime;
    shuffle.MotionShuffleTime = L::DeckRestTime;
    shuffle.SlowMotionShuffleTime = L::SlowDeckRestTime;
    shuffle.MotionFinishTime = L::DealTime;
    shuffle.SlowMotionFinishTime = L::SlowDealTime;
    // The gathering point is a child of the animations object, so it lives as long as the
    // animation that uses it.
    shuffle.ShufflePosition = &MakePoint(animations, "ShufflePosition", L::ShufflePosition);
    shuffle.StepInDeck = L::StepInDeck;
    view.Shuffle = &shuffle;
    auto& firstDealing = MakeAnim<CardAnimFirstDealing>(animations, "CardAnimFirstDealing");
    firstDealing.MotionTime = L::FirstDealingTime;
    firstDealing.SlowMotionTime = L::SlowFirstDealingTime;
    view.FirstDealing = &firstDealing;
    auto& pass = MakeAnim<CardAnimPass>(animations, "CardAnimPass");
    pass.MotionTime = L::PassTime;
    pass.SlowMotionTime = L::SlowPassTime;
    pass.OffsetStateTime = L::PassLiftedTime;
    pass.SlowOffsetStateTime = L::SlowPassLiftedTime;
    pass.RemoveOffsetTime = L::PassSinkTime;
    pass.SlowRemoveOffsetTime = L::SlowPassSinkTime;
    pass.Offset = L::PassLift;
    view.Pass = &pass;
    auto& select = MakeAnim<CardAnimUpdateSelectedCards>(animations, "CardAnimUpdateSelectedCards");
    select.MotionTime = L::SelectTime;
    select.SlowMotionTime = L::SlowSelectTime;
    select.Offset = L::SelectLift;
    view.UpdateSelectedCards = &select;
    // This one has no timings to set, so it is linked directly.
    view.StartPlayerTurn = &MakeAnim<CardAnimStartTurn>(animations, "CardAnimStartTurn");
    auto& load = MakeAnim<CardAnimLoadGame>(animations, "CardAnimLoadGame");
    load.MotionTime = L::LoadTime;
    load.SlowMotionTime = L::SlowLoadTime;
    view.LoadGame = &load;
    auto& play = MakeAnim<CardAnimPlayCard>(animations, "CardAnimPlayCard");
    // From here on, a normal value and its slow counterpart share a line, joined by the comma
    // operator. A new timing needs both, or the slow one keeps the component's default.
    play.RotationTime = L::PlayRotationTime, play.SlowRotationTime = L::SlowPlayRotationTime;
    play.MotionTime = L::PlayMotionTime, play.SlowMotionTime = L::SlowPlayMotionTime;
    play.NormalCardsDelay = L::PlayNormalDelay, play.SlowNormalCardsDelay = L::SlowPlayNormalDelay;
    play.SpecialCardsDelay = L::PlaySpecialDelay, play.SlowSpecialCardsDelay = L::SlowPlaySpecialDelay;
    play.ReturnSelectedCardTime = L::PlayReturnSelectedTime;
    play.TimeTillCardRotates = L::PlayTimeTillRotates;
    play.AngleYRotation = L::PlayAngleY, play.AngleZRotation = L::PlayAngleZ;
    play.easeType = L::PlayEase;
    view.PlayCard = &play;
    auto& collect = MakeAnim<CardAnimCollectCards>(animations, "CardAnimCollectCards");
    collect.MotionDelay = L::CollectDelay, collect.SlowMotionDelay = L::SlowCollectDelay;
    collect.MotionSpeed = L::CollectSpeed, collect.SlowMotionSpeed = L::SlowCollectSpeed;
    collect.DelayBetweenCards = L::CollectBetweenCards,
    collect.SlowDelayBetweenCards = L::SlowCollectBetweenCards;
    view.CollectCards = &collect;
    auto& endRound = MakeAnim<CardAnimEndRound>(animations, "CardAnimEndRound");
    endRound.MotionTime = L::EndRoundTime, endRound.SlowMotionTime = L::SlowEndRoundTime;
    endRound.ShowTime = L::EndRoundShowTime, endRound.SlowShowTime = L::SlowEndRoundShowTime;
    view.EndRound = &endRound;
    auto& reject = MakeAnim<CardAnimRejectTrick>(animations, "CardAnimRejectTrick");
    reject.CardMotionTime = L::UndoMotionTime, reject.SlowCardMotionTime = L::SlowUndoMotionTime;
    reject.DelayOnTable = L::UndoDelayOnTable, reject.SlowDelayOnTable = L::SlowUndoDelayOnTable;
    reject.CardRotationTime = L::UndoRotationTime, reject.SlowCardRotationTime = L::SlowUndoRotationTime;
    view.RejectTrick = &reject;
    return view;
}

// The overlays lie on a UI canvas over the whole table.
void MakeOverlays(Engine::GameObject& animations, GameView& view, const TableMetrics& metrics) {
    Engine::World& world = animations.GetWorld();
    auto& canvas = world.CreateObject("UiCanvas");
    canvas.AddComponent<Engine::Ui::RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>().SetSortingOrder(L::OverlayCanvasOrder);
    auto& scaler = canvas.AddComponent<Engine::Ui::CanvasScaler>();
    scaler.SetReferenceResolution({L::OverlayReferenceWidth, L::OverlayReferenceHeight});
    // 1 matches the canvas to the reference height and 0 to the reference width, so the overlays
    // scale with the screen's shorter side. In portrait, a screen half as wide as the reference
    // draws them at half size, whatever its height.
    scaler.SetMatchWidthOrHeight(metrics.Landscape ? 1.0f : 0.0f);
    // The component sits with the other animations, but Build puts its pictures on the canvas. The
    // canvas therefore has to have its rect, sorting order and scaler before this point.
    auto& heart = world.CreateObject("BreakHeart", &animations).AddComponent<UiTableAnimBreakHeart>();
    heart.Build(canvas);
    view.BreakHeart = &heart;
    auto& moon = world.CreateObject("ShootTheMoon", &animations).AddComponent<UiTableAnimShootTheMoon>();
    moon.Build(canvas);
    view.ShootTheMoon = &moon;
    view.ActivityIndicator = &MakeActivityIndicator(canvas);
}

// Called last in Build, because an ungated controller is active from its creation and should find
// the record, services, hands and view in place. Random is handed over as a plain pointer, so the
// caller has to keep the source alive as long as the controller uses it.
void MakeController(Engine::World& world, const TableSceneOptions& options, bool gated) {
    auto& controllerObject = world.CreateObject("GameController", nullptr, !gated);
    auto& controller = controllerObject.AddComponent<GameController>();
    controller.RandomSource = options.Random;
    controller.PlayerTypeSource = options.PlayerTypeSource;
    if (gated) {
        // The checker is created inactive for the same reason as the flip handler: its list must
        // hold the controller before it wakes. Activating it earlier would let it run with nothing
        // to release, and the controller, created inactive, would stay off.
        auto& gateObject = world.CreateObject("TarrowInitializationChecker", nullptr, false);
        gateObject.AddComponent<TarrowInitializationChecker>().LockUntilInitialized = {&controllerObject};
        gateObject.SetActive(true);
    }
}

}  // namespace

TableScene::Built TableScene::Build(Engine::World& world, const TableSceneOptions& options) {
    Built built;
    // Asked once and passed on, because the call may itself create the library. The record and the
    // controller must act on the same answer: a record left for the gate to load needs a
    // controller that waits for it.
    const bool gated = OpenGate(world, options);
    MakeRecord(world, options, gated);
    MakeGameServices(world, options);
    CardViewSprites& sprites = MakeCardViews(world, options);
    MakeTableServices(world);
    MakeCamera(world, options.Device);
    // Must follow MakeCardViews, which supplies the pictures, and precede all that is placed or
    // scaled by the metrics.
    const TableMetrics metrics = Measure(options.Device, sprites);
    MakeBackgrounds(world, options, metrics);
    auto& table = MakeTable(world, sprites, metrics, built);
    MakeFlipCardsHandler(world, built);
    // The animations hang under the table, so they belong to the same branch of the scene as the
    // hands they move.
    auto& animations = world.CreateObject("Animations", &table);
    GameView& view = MakeAnimations(animations);
    MakeOverlays(animations, view, metrics);
    built.View = &view;
    MakeController(world, options, gated);
    // Built holds plain pointers to objects in the world and owns none of them, so they must not
    // be used after the scene is gone.
    return built;
}

}  // namespace Hearts
