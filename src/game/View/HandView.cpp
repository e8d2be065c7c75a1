#include "game/View/HandView.h"

#include <algorithm>

#include "game/View/TableLook.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

namespace {

// Draw order bands: hands, then the trick, then cards being shown.
constexpr int PileBand = 0;
constexpr int HandBand = 100;
constexpr int TrickBand = 300;
constexpr int ShowBand = 400;

}  // namespace

float HandView::SideX() const {
    return SeatType == PlayerSeatType::West ? -1.0f : SeatType == PlayerSeatType::East ? 1.0f : 0.0f;
}

float HandView::SideY() const {
    return SeatType == PlayerSeatType::South ? -1.0f : SeatType == PlayerSeatType::North ? 1.0f : 0.0f;
}

CardPose HandView::SlotPose(int index, int count, bool lifted) const {
    const TableMetrics& m = Metrics;
    CardPose pose;
    pose.Hidden = CardsHidden;
    pose.Order = HandBand + index;
    const float slots = static_cast<float>(std::max(0, count - 1));
    const float i = static_cast<float>(index);
    if (SeatType == PlayerSeatType::South) {
        const float w = m.CardWidth();
        const float room = 2 * m.HalfWidth - 2 * TableLook::SouthHandSideMargin - w;
        const float step = slots > 0 ? std::min(w * TableLook::SouthMaxStep, room / slots) : 0;
        const float lift = lifted ? TableLook::SelectedLift * m.CardHeight() : 0;
        pose.Position = {(i - slots / 2) * step,
                         -m.HalfHeight + m.BottomInset + TableLook::SouthHandBottomMargin + m.CardHeight() / 2 + lift,
                         -0.01f * i};
        pose.Scale = m.BaseScale;
        return pose;
    }
    const float scale = m.BaseScale * TableLook::OpponentCardScale;
    const float step = TableLook::OpponentStep * m.SpriteWidth * scale;
    const float along = (i - slots / 2) * step;
    pose.Scale = scale;
    const float lift = lifted ? TableLook::SelectedLift * m.SpriteHeight * scale : 0;
    if (SeatType == PlayerSeatType::North) {
        pose.Position = {-along, m.HalfHeight - m.TopInset - TableLook::NorthHandTop - lift, -0.01f * i};
        pose.Angle = 180;
    } else {
        const float x = SideX() * (m.HalfWidth - TableLook::SideHandInset - lift);
        pose.Position = {x, TableLook::SideHandY + SideX() * along, -0.01f * i};
        pose.Angle = SideX() * 90;
    }
    return pose;
}

CardPose HandView::TablePose(int order) const {
    const TableMetrics& m = Metrics;
    CardPose pose;
    pose.Hidden = false;
    pose.Scale = m.BaseScale * 0.85f;
    pose.Order = TrickBand + order;
    float x = 0, y = TableLook::TableCentreY;
    switch (SeatType) {
        case PlayerSeatType::South: y = TableLook::TableSouthY; break;
        case PlayerSeatType::North: y = TableLook::TableNorthY; break;
        default:
            x = SideX() * TableLook::TableSideX * m.HalfWidth;
            pose.Angle = -SideX() * TableLook::TableSideTilt;
            break;
    }
    pose.Position = {x, y, -0.01f * static_cast<float>(order)};
    return pose;
}

CardPose HandView::PilePose(int index) const {
    const TableMetrics& m = Metrics;
    CardPose pose;
    pose.Hidden = true;
    pose.Scale = m.BaseScale * TableLook::PileCardScale;
    pose.Order = PileBand + index;
    const float jitter = static_cast<float>(index % 4) * 0.03f;
    pose.Position = {SideX() * (m.HalfWidth + TableLook::PileOutside) + jitter,
                     SideY() * (m.HalfHeight + TableLook::PileOutside) + (SideY() == 0 ? TableLook::SideHandY : 0),
                     0};
    pose.Angle = SideX() * 90 + static_cast<float>(index % 3) * 4;
    return pose;
}

CardPose HandView::ShowPose(int index, int count) const {
    CardPose pose = TablePose(0);
    const TableMetrics& m = Metrics;
    pose.Scale = m.BaseScale * TableLook::EndRoundShowScale;
    pose.Order = ShowBand + index;
    pose.Angle = 0;
    const float step = TableLook::EndRoundShowStep * m.SpriteWidth * pose.Scale;
    const float slots = static_cast<float>(std::max(0, count - 1));
    const float i = static_cast<float>(index);
    if (SideX() != 0) {
        // Side seats show a column, so the rows of all four stay apart.
        pose.Position.x = SideX() * (m.HalfWidth * 0.62f);
        // Each next card lies lower, so the corners of the ones before it stay readable.
        pose.Position.y = TableLook::TableCentreY + (slots / 2 - i) * step * 0.8f;
    } else {
        pose.Position.x = (i - slots / 2) * step;
        pose.Position.y += SideY() * 0.55f;
    }
    pose.Position.z = -0.01f * i;
    return pose;
}

}  // namespace Hearts
