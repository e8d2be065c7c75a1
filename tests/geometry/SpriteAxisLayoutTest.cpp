// Hands of 13 cards laid out in the view of a portrait phone and a landscape tablet, the glide toward the
// slots inside the update window, and the row line.

#include <cmath>
#include <vector>

#include "GeometryFixture.h"
#include "ui_toolkit/SpriteLayout/AnchorTransform.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"
#include "ui_toolkit/SpriteLayout/SpriteTransform.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteVerticalLayout.h"
#include "ui_toolkit/SpriteLayout/UnassignedReferenceException.h"

namespace {

using UiToolkit::SpriteLayoutAlignment;

class SpriteAxisLayoutTest : public GeometryFixture {
protected:
    // Builds a parent with cards named "South-0", "South-1" and so on, and adds the layout last,
    // so the component already finds its children, their scale and their weights when it is
    // created. The expectations below take an unscaled card as 1 unit wide and 1.4 tall. The
    // returned reference belongs to the parent object, which a test can reach through Owner().
    template <class Layout>
    Layout& Hand(const char* name, int cards, float scale, float weight) {
        auto& object = World().CreateObject(name);
        for (int i = 0; i < cards; ++i) {
            auto& card = Card(std::string(name) + "-" + std::to_string(i), &object);
            Engine::Transform::Of(card).SetLocalScale({scale, scale, 1});
            card.AddComponent<UiToolkit::SpriteLayoutElement>().SizeWeight = weight;
        }
        return object.AddComponent<Layout>();
    }

    static Engine::Vector2 WorldXY(Engine::GameObject& object) {
        const auto p = Engine::Transform::Of(object).Position();
        return {p.x, p.y};
    }
};

TEST_F(SpriteAxisLayoutTest, PhoneSouthHandSqueezesAcrossTheAnchoredSpan) {
    // 1080 × 2340: the view is 2 × 5 × 1080 / 2340 units wide.
    const float right = 5.0f * 1080 / 2340;
    auto& south = Hand<UiToolkit::SpriteHorizontalLayout>("South", 13, 0.9f, 0.5f);
    south.IsAnchoredSize = true;
    south.AnchorSizeMin = 0.05f;
    south.AnchorSizeMax = 0.95f;
    south.Anchor = 0.85f;
    south.Pivot = 0.5f;
    south.Offset = 0.2f;
    south.Owner().Children()[4]->GetComponent<UiToolkit::SpriteLayoutElement>()->Offset = {0, 0.3f};

    const auto slots = south.GetPositions();
    ASSERT_EQ(slots.size(), 13u);
    const float start = -right + 0.05f * 2 * right, end = -right + 0.95f * 2 * right;
    const float ens = 0.9f * 1.0f;  // the vertical scale times the card's width
    const float total = ens + 12 * ens * 0.5f;
    const float avail = end - start;
    ASSERT_LT(avail, total);  // 13 half-overlapping cards do not fit a phone's width
    // The first card's full width cannot shrink, so only the 12 steps after it are squeezed. With
    // a span of about 4.154 the factor is (4.154 - 0.9) / (6.3 - 0.9), about 0.603, and a step
    // drops from 0.45 to about 0.271.
    const float m = (avail - ens) / (total - ens);
    const float cross = 5 + 0.85f * -10;  // pivot 0.5: the card's centre sits on the row line
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i].x, start + ens / 2 + i * m * ens * 0.5f, 1e-4) << i;
        EXPECT_NEAR(slots[i].y, cross + 0.2f + (i == 4 ? 0.3f : 0), 1e-4) << i;
    }
    EXPECT_NEAR(slots.back().x, end - ens / 2, 1e-4);

    south.ApplyElementOffset = false;
    EXPECT_NEAR(south.GetPositions()[4].y, cross + 0.2f, 1e-4);
}

TEST_F(SpriteAxisLayoutTest, TabletHandsFitAndKeepTheirAlignment) {
    UseDevice(Tablet());
    const float right = 5.0f * 2560 / 1600;
    auto& north = Hand<UiToolkit::SpriteHorizontalLayout>("North", 13, 1, 0.3f);
    north.Size = 10;
    north.NormalAnchor = 0.5f;
    north.SizeAlignment = SpriteLayoutAlignment::Center;
    north.ContentAlignment = SpriteLayoutAlignment::Center;
    north.Anchor = 0.1f;
    auto& west = Hand<UiToolkit::SpriteVerticalLayout>("West", 13, 0.5f, 0.4f);
    west.Size = 6;
    west.NormalAnchor = 0.5f;
    west.SizeAlignment = SpriteLayoutAlignment::Right;  // the span starts at the anchor and runs up
    west.ContentAlignment = SpriteLayoutAlignment::Left;
    west.Anchor = 0.05f;
    west.Pivot = 0;

    const auto northSlots = north.GetPositions();
    // The cards need 1 + 3.6 = 4.6 of the 10 units. Centring puts half of the spare 5.4 before the
    // first card, so the centres run from -1.8 to 1.8 and the steps are not squeezed.
    const float used = 1 + 12 * 0.3f;
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_NEAR(northSlots[i].x, -5 + 0.5f + (10 - used) / 2 + i * 0.3f, 1e-4) << i;
        EXPECT_NEAR(northSlots[i].y, 5 - 1.0f - 0.7f + 0.7f, 1e-4) << i;
    }
    const auto westSlots = west.GetPositions();
    // In a column the roles swap: height sets the step (0.7 × 0.4 = 0.28) and width the shift
    // across. The centres climb from 0.35 to 3.71, so the last card ends at 4.06, inside the span
    // of 6.
    const float ens = 0.5f * 1.4f;  // along a column: the card's height
    const float es = 0.5f * 1.0f;
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_NEAR(westSlots[i].y, 0 + ens / 2 + i * ens * 0.4f, 1e-4) << i;
        // Pivot 0 puts the card wholly on the lower side of the line, here to its left: -8 + 0.8 -
        // 0.25 = -7.45.
        EXPECT_NEAR(westSlots[i].x, -right + 0.05f * 2 * right - es / 2, 1e-4) << i;
    }
    EXPECT_NEAR(*west.SpriteNormalSize(), 1.4f, 1e-6);  // unscaled, as the sprite reports it
    EXPECT_NEAR(*west.SpriteSize(), 1.0f, 1e-6);
    west.InvertContentSize = true;
    EXPECT_NEAR(*west.SpriteNormalSize(), 1.0f, 1e-6);
}

TEST_F(SpriteAxisLayoutTest, SpanEndsFollowSizeAlignmentAndNormalOffset) {
    auto& layout = Hand<UiToolkit::SpriteHorizontalLayout>("Row", 1, 1, 1);
    const float right = 5.0f * 1080 / 2340;
    layout.Size = 2;
    layout.NormalAnchor = 0.75f;
    layout.NormalOffset = 0.1f;
    // Here the anchor is at about 1.154. The alignment tells which way the 2 units extend from it,
    // so Left makes the anchor the end of the span, not its start.
    const float anchor = -right + 0.75f * 2 * right;
    const struct {
        SpriteLayoutAlignment alignment;
        float start, end;
    } cases[] = {{SpriteLayoutAlignment::Left, anchor - 2, anchor},
                 {SpriteLayoutAlignment::Center, anchor - 1, anchor + 1},
                 {SpriteLayoutAlignment::Right, anchor, anchor + 2}};
    for (const auto& c : cases) {
        layout.SizeAlignment = c.alignment;
        EXPECT_NEAR(layout.NormalStartPos(), c.start + 0.1f, 1e-5);
        EXPECT_NEAR(layout.NormalEndPos(), c.end + 0.1f, 1e-5);
    }
    // An anchored span takes its ends from fractions of the view, so Size, NormalAnchor and the
    // Right alignment left by the loop stop counting; NormalOffset still shifts both ends. -1
    // becomes 0, the left edge, and 0.5 is x = 0.
    layout.IsAnchoredSize = true;
    layout.AnchorSizeMin = -1;  // clamped
    layout.AnchorSizeMax = 0.5f;
    EXPECT_NEAR(layout.NormalStartPos(), -right + 0.1f, 1e-5);
    EXPECT_NEAR(layout.NormalEndPos(), 0.1f, 1e-5);
}

TEST_F(SpriteAxisLayoutTest, NoChildrenGiveNoSlotsAndNothingMoves) {
    auto& layout = World().CreateObject("Empty").AddComponent<UiToolkit::SpriteHorizontalLayout>();
    EXPECT_TRUE(layout.GetPositions().empty());
    EXPECT_FALSE(layout.SpriteSize().has_value());
    EXPECT_EQ(layout.SpriteScale(), Engine::Vector3::One());
    Engine::Vector2 min, max;
    EXPECT_FALSE(layout.GetLayoutEdgeWithContentPivot(min, max));
    Frames(3);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SpriteAxisLayoutTest, GetPositionsOfObjectsTakesThoseWithSpritesAndSwitchesTheirPinsOff) {
    auto& layout = World().CreateObject("Hand").AddComponent<UiToolkit::SpriteHorizontalLayout>();
    auto& pinned = Card("pinned", nullptr);
    auto& pin = pinned.AddComponent<UiToolkit::SpriteTransform>();
    auto& plain = World().CreateObject("no sprite");
    auto& other = Card("other", nullptr);
    // The object without a sprite is skipped, not reported, so the slots match Items() and not the
    // list passed in.
    const auto slots = layout.GetPositions({&pinned, &plain, &other});
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_EQ(layout.Items().size(), 2u);
    // A SpriteTransform places its card by the view's edges, so if left on it would compete with
    // the layout for the same position.
    EXPECT_FALSE(pin.Enabled());
    EXPECT_FALSE(layout.Items()[1].Element);
}

TEST_F(SpriteAxisLayoutTest, AChildWithoutASpriteIsNamedInTheError) {
    auto& hand = World().CreateObject("Hand");
    auto& blank = World().CreateObject("Blank card", &hand);
    // The renderer is present but has no sprite assigned; the error must carry the object's name
    // so that the card can be found.
    blank.AddComponent<Engine::SpriteRenderer>();
    auto& layout = hand.AddComponent<UiToolkit::SpriteHorizontalLayout>();
    try {
        layout.GetPositions();
        FAIL() << "no error";
    } catch (const UiToolkit::UnassignedReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("'Blank card'"), std::string::npos) << error.what();
    }
}

TEST_F(SpriteAxisLayoutTest, ChildrenGlideAtTheirSpeedOnlyWhileTheWindowIsOpen) {
    struct Case {
        float window;
        float expectedDistance;
    };
    // 5.5 units a second at the default speed; 11 units away.
    for (const Case c : {Case{3, 11}, Case{1, 5.5f}}) {
        // Reaching the slot takes 11 / 5.5 = 2 seconds: a window of 3 lets the card arrive and
        // stop there, a window of 1 leaves it halfway.
        SCOPED_TRACE(c.window);
        auto& hand = World().CreateObject("Hand");
        auto& card = Card("card", &hand);
        auto& layout = hand.AddComponent<UiToolkit::SpriteHorizontalLayout>();
        layout.Size = 0.5f;  // one child in the view's centre
        const Engine::Vector2 slot = layout.GetPositions()[0];
        Engine::Transform::Of(card).SetPosition({slot.x - 11, slot.y, 2});
        // This also replaces the window opened when the layout was added; with that one still
        // running, the one-second case would reach the slot.
        layout.AllowLayoutUpdateForSomeTime(c.window);
        Frames(40);
        const auto at = WorldXY(card);
        EXPECT_NEAR(at.x - (slot.x - 11), c.expectedDistance, 1e-3);
        EXPECT_NEAR(at.y, slot.y, 1e-5);
        EXPECT_FLOAT_EQ(Engine::Transform::Of(card).Position().z, 2);  // depth stays
        EXPECT_FALSE(layout.IsLayoutUpdateAllowed());
        World().Destroy(hand);
        Frame();
    }
}

TEST_F(SpriteAxisLayoutTest, ANewWindowReplacesTheRunningOne) {
    auto& hand = World().CreateObject("Hand");
    Card("card", &hand);
    auto& layout = hand.AddComponent<UiToolkit::SpriteHorizontalLayout>();  // opens 3 s at creation
    // The numbers fit frames of a tenth of a second: the new window opens at 2.5 s and ends at 3.5
    // s. The check at 3.4 s is past the old end, and the one at 3.6 s is past both.
    Frames(25);
    layout.AllowLayoutUpdateForSomeTime(1);
    Frames(9);
    EXPECT_TRUE(layout.IsLayoutUpdateAllowed());  // the creation window's end no longer counts
    Frames(2);
    EXPECT_FALSE(layout.IsLayoutUpdateAllowed());
}

TEST_F(SpriteAxisLayoutTest, RowLinePassesThroughTheChildrensCentres) {
    auto& layout = Hand<UiToolkit::SpriteHorizontalLayout>("Row", 2, 2, 1);
    layout.Size = 4;
    layout.Anchor = 0.25f;
    layout.Pivot = 0;
    layout.Offset = 0.5f;
    Engine::Vector2 min, max;
    // The plain edge follows the anchor alone: 5 - 0.25 × 10 = 2.5, with neither Offset nor Pivot
    // in it. The version with the content pivot adds both.
    layout.GetLayoutEdge(min, max);
    EXPECT_NEAR(min.x, -2, 1e-5);
    EXPECT_NEAR(max.x, 2, 1e-5);
    EXPECT_NEAR(min.y, 2.5f, 1e-5);
    EXPECT_NEAR(layout.GetLayoutSize(), 4, 1e-5);
    ASSERT_TRUE(layout.GetLayoutEdgeWithContentPivot(min, max));
    // 0.5 + (−2.8 / 2 + 0) + 2.5: the scaled card is 2.8 tall
    EXPECT_NEAR(min.y, 1.6f, 1e-5);
    EXPECT_NEAR(layout.GetCentrePointOfContentPivot().x, 0, 1e-5);
    EXPECT_NEAR(layout.GetCentrePoint().y, 2.5f, 1e-5);
    EXPECT_EQ(layout.SpriteScale(), (Engine::Vector3{2, 2, 1}));
}

TEST_F(SpriteAxisLayoutTest, PinsFollowTheViewEdges) {
    const float right = 5.0f * 1080 / 2340;
    auto& pinned = Card("pinned", nullptr);
    auto& pin = pinned.AddComponent<UiToolkit::SpriteTransform>();
    pin.Anchor = {0, 0};  // top-left corner
    // The pivot moves the card towards positive x and y by half its size, so this one stands just
    // above the view with its lower edge on the top edge.
    pin.Pivot = {1, 1};
    pin.Offset = {0.1f, 0};
    auto& anchoredObject = World().CreateObject("anchored");
    auto& anchor = anchoredObject.AddComponent<UiToolkit::AnchorTransform>();
    // The vertical anchor runs the other way here: 0 is the bottom for AnchorTransform and the top
    // for SpriteTransform. It also needs no sprite, so no card size enters its position.
    anchor.Anchor = {1, 0};  // bottom-right corner
    Frame();
    const auto p = WorldXY(pinned);
    EXPECT_NEAR(p.x, -right + 0.5f + 0.1f, 1e-5);
    EXPECT_NEAR(p.y, 5 + 0.7f, 1e-5);
    const auto a = WorldXY(anchoredObject);
    EXPECT_NEAR(a.x, right, 1e-5);
    EXPECT_NEAR(a.y, -5, 1e-5);
    using Helper = UiToolkit::SpriteTransformHelper;
    EXPECT_NEAR(Helper::WorldSizeWidth(), 2 * right, 1e-5);
    EXPECT_NEAR(Helper::RightDown().y, -5, 1e-6);
}

}  // namespace
