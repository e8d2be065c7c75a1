/*
 * Fits one seat's hand to the screen and turns the game's cards into views and positions. While
 * enabled it listens to the footer banner and the game events. Start and each footer change run
 * UpdateHandLayout, which moves the seat's spot in the trick, then the hand's offset, then opens
 * the layout for movement. Awake has to run before that, since both moves read the static offsets
 * it fills. The card queries ask the running game anew at each call and give an empty list when
 * there is none.
 */
#include "game/View/HandView.h"

#include <algorithm>
#include <limits>

#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Screen/ScreenHelper.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;
using Notches = Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;

float HandView::_horizontalOffsetFromCenter = -std::numeric_limits<float>::infinity();
float HandView::_horizontalOffsetFromEdge = -std::numeric_limits<float>::infinity();

namespace {

// Minus infinity marks an offset not worked out yet; no real screen size gives it, so it can't be
// mistaken for a result.
constexpr float Unset = -std::numeric_limits<float>::infinity();

// Cards without a registered view are left out, so the result can be shorter than the deck and its
// indices need not match the deck's.
std::vector<CardView*> ViewsOf(const HeartsLogic::Deck& cards) {
    std::vector<CardView*> views;
    auto* registry = CardViewRegistry::Instance();
    if (!registry) return views;
    views.reserve(static_cast<size_t>(cards.Count()));
    for (HeartsLogic::Card card : cards)
        if (CardView* view = registry->Find(card)) views.push_back(view);
    return views;
}

// Null while there is no controller or no running game; callers have to check.
const HeartsLogic::Player* PlayerAt(PlayerSeatType seat) {
    const auto* controller = GameController::Instance();
    return controller && controller->Logic() ? controller->Logic()->GetPlayerBySeat(seat) : nullptr;
}

}  // namespace

void HandView::Awake() {
    // Only the first hand to wake computes the two static offsets, and later ones find them set.
    // On a portrait view 5.625 units wide they become 5.625 / 4.5 = 1.25 from the centre and 5.625
    // * 0.125 = 0.703 from the edge.
    const Engine::Vector2 screen = UiToolkit::ScreenHelper::GetScreenWorldSize(GetWorld());
    if (_horizontalOffsetFromCenter == Unset)
        _horizontalOffsetFromCenter = screen.x > screen.y ? screen.y / 6.5f : screen.x / 4.5f;
    if (_horizontalOffsetFromEdge == Unset) _horizontalOffsetFromEdge = screen.x * 0.125f;
}

// Subscribing and unsubscribing both build their delegate here, so that the owner and the name
// they pass agree.
Tarrow::Delegate<void(int)> HandView::FooterListener() {
    return {this, "HandView.OnFooterHeightChanged", [this](int height) { OnFooterHeightChanged(height); }};
}

void HandView::OnEnable() {
    UiToolkit::BannerHeightProvider::OnFooterHeightChanged().Subscribe(FooterListener());
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void HandView::OnDisable() {
    UiToolkit::BannerHeightProvider::OnFooterHeightChanged().Unsubscribe(FooterListener());
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void HandView::OnFooterHeightChanged(int /*height*/) {
    UpdateHandLayout();
}

void HandView::UpdateHandLayout() {
    AdjustTableAnchorPosition();
    AdjustLayoutPosition();
    // No seat means that the call is for all hands, so this one opens its layout for the longer
    // window whatever its seat.
    AllowHandCardAnimations(std::nullopt);
}

void HandView::AllowHandCardAnimations(std::optional<PlayerSeatType> seat) {
    if (seat && *seat != SeatType) return;
    UiToolkit::SpriteAxisLayout* layout = Layout.Get();
    if (!layout) return;
    // Past the check above a given seat is this hand's own, so this is true only for the turn of a
    // West, North or East hand.
    const bool computer = seat && *seat != PlayerSeatType::South;
    layout->AllowLayoutUpdateForSomeTime(computer ? ComputerLayoutWindow : HumanLayoutWindow);
}

void HandView::AdjustTableAnchorPosition() {
    // South and North keep the anchor where the scene put it.
    if (SeatType != PlayerSeatType::West && SeatType != PlayerSeatType::East) return;
    Engine::Transform* anchor = TableAnchor.Get();
    if (!anchor) return;
    // The wider of the two side cut-outs counts for both seats, which keeps West and East at equal
    // distances from the middle.
    const float notch = UiToolkit::ScreenHelper::ConvertPixelsToUnits(
        GetWorld(), std::max(Notches::LeftNotchWidth(), Notches::RightNotchWidth()), false);
    // Computed from the shared offset and not from the anchor's present x, so repeated calls don't
    // add up. With an offset of 1.25 and a cut-out of 0.2, East stands at 1.15 and West at -1.15.
    const float x = _horizontalOffsetFromCenter - notch / 2;
    Engine::Vector3 at = anchor->Position();
    at.x = SeatType == PlayerSeatType::East ? x : -x;
    anchor->SetPosition(at);
}

void HandView::AdjustLayoutPosition() {
    UiToolkit::SpriteAxisLayout* layout = Layout.Get();
    auto* adjuster = layout ? layout->Owner().GetComponent<UiToolkit::AdjusterSwitchSpriteLayout>() : nullptr;
    if (!adjuster) return;
    const bool landscape = UiToolkit::AdjusterDataProvider::IsLandscape();
    UiToolkit::AdjusterSwitchSpriteLayout::ModeData& mode =
        landscape ? adjuster->InLandscape : adjuster->InPortrait;
    // Points into the adjuster's own data, so it is valid only as long as that component; it stays
    // null until a layout with an adjuster has been found.
    adjusterModeData = &mode;
    auto units = [this](float pixels) {
        return UiToolkit::ScreenHelper::ConvertPixelsToUnits(GetWorld(), pixels, false);
    };
    switch (SeatType) {
        case PlayerSeatType::South:
            // The first offset met is kept as the base. Without it each footer change would add
            // the cut-out and banner heights to an offset that already holds them.
            if (!_initialOffset) _initialOffset = mode.Offset;
            mode.Offset = *_initialOffset + units(Notches::BottomNotchHeight()) +
                          units(static_cast<float>(UiToolkit::BannerHeightProvider::FooterHeight()));
            break;
        case PlayerSeatType::West:
            // In portrait a cut-out pushes the column inwards: with 0.703 from the edge and a
            // cut-out of 0.2 the offset is -0.503. East mirrors this.
            mode.Offset = landscape ? 0 : units(Notches::LeftNotchWidth()) - _horizontalOffsetFromEdge;
            break;
        case PlayerSeatType::North:
            // The landscape offset of North stays as set up, and is not taken as the base either.
            if (landscape) break;
            if (!_initialOffset) _initialOffset = mode.Offset;
            mode.Offset = *_initialOffset - units(Notches::TopNotchHeight());
            break;
        case PlayerSeatType::East:
            mode.Offset = landscape ? 0 : _horizontalOffsetFromEdge - units(Notches::RightNotchWidth());
            break;
    }
    // Runs after the switch, so that the adjuster works with the offset just written.
    adjuster->ForceUpdateData();
}

std::vector<CardView*> HandView::GetHandCards() const {
    const HeartsLogic::Player* player = PlayerAt(SeatType);
    return player ? ViewsOf(player->Hand()) : std::vector<CardView*>{};
}

std::vector<CardView*> HandView::GetCollectedPointCards() const {
    const HeartsLogic::Player* player = PlayerAt(SeatType);
    return player ? ViewsOf(player->CollectedCards().GetPointCards()) : std::vector<CardView*>{};
}

std::vector<Engine::Vector3> HandView::GetCardPositions(const std::vector<CardView*>& cards) {
    UiToolkit::SpriteAxisLayout* layout = Layout.Get();
    UiToolkit::SpriteSorting* sorting = Sorting.Get();
    // An empty result also stands for a missing layout or sorting, so callers can't count on one
    // position per card. The card pointers themselves must not be null.
    if (!layout || !sorting || cards.empty()) return {};
    std::vector<Engine::GameObject*> objects;
    objects.reserve(cards.size());
    for (CardView* card : cards) objects.push_back(&card->Owner());
    // The layout's result array is shared: copy it before anything else lays out.
    const std::vector<Engine::Vector2> slots = layout->GetPositions(objects);
    // Asking made these cards the layout's items; until they are its children again the layout moves
    // only its own, so that a card another motion claims meanwhile is not pulled into this hand.
    layout->UpdateItems();
    return sorting->SortPositions(slots);
}

}  // namespace Hearts
