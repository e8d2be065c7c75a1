// The footer and medium-rectangle wrappers over scripted units: the game's wish combined with the bans
// of the wrapper's own kind, guarded event listeners, a unit change keeping the wish, and the medium
// rectangle's three positioned shows.
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeAdUnits.h"
#include "LogCapture.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"

namespace {

using Tarrow::QVAdType;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBan;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using Tarrow::Modules::Advertisement::Wrappers::ABannerAd;
using Tarrow::Modules::Advertisement::Wrappers::FooterAd;
using Tarrow::Modules::Advertisement::Wrappers::MrecAd;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Position = FakeBannerUnit::Position;

constexpr int ScreenHeight = 1920;  // the default device profile's

// One step of the game or of the ban registry, and what the unit shows afterwards. `result` is checked
// for the shows only.
struct Step {
    const char* op;  // "show", "hide", "soft", "+ban", "-ban", "+ban2", "-ban2", "+other", "-other"
    bool visible;
    bool result = false;
};

// The event counts are totals for the whole sequence, compared once after its last step, while
// each step's visibility is compared as it happens.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    int shownEvents;
    int hiddenEvents;
};

// Example, the soft hide row: the show raises shown (1), the soft hide raises hidden (1), the ban
// finds the ad already hidden and raises nothing, and its removal applies the kept wish and raises
// shown (2). After a plain hide the same removal would show nothing, because that hide drops the
// wish.
const std::vector<Sequence> kSequences = {
    {"a show under a ban records the wish and the last ban's removal shows",
     {{"+ban", false}, {"show", false, false}, {"-ban", true}},
     1,
     0},
    {"hide, then the removal of every ban leaves it hidden",
     {{"show", true, true}, {"+ban", false}, {"hide", false}, {"-ban", false}},
     1,
     1},
    {"a second show finds it visible and raises nothing",
     {{"show", true, true}, {"show", true, false}},
     1,
     0},
    {"a soft hide of a hidden ad raises nothing", {{"soft", false}}, 0, 0},
    {"a soft hide keeps the wish for the next ban removal",
     {{"show", true, true}, {"soft", false}, {"+ban", false}, {"-ban", true}},
     2,
     1},
    {"with two bans only the removal of the last one shows",
     {{"show", true, true}, {"+ban", false}, {"+ban2", false}, {"-ban", false}, {"-ban2", true}},
     2,
     1},
    {"bans of the other kind change nothing",
     {{"show", true, true},
      {"+other", true},
      {"-other", true},
      {"hide", false},
      {"+other", false},
      {"-other", false}},
     1,
     1},
    {"a ban removal without the wish shows nothing", {{"+ban", false}, {"-ban", false}}, 0, 0},
};

// Runs the same tests for each wrapper type. It needs no engine world, since plain shows do not
// depend on the screen or a camera.
template <class Wrapper>
class BannerWrappersTest : public ::testing::Test {
protected:
    // The ban registry is static and outlives a test, so it is emptied before the wrapper starts
    // following it and again in the destructor; a ban left behind would keep the next test's ad
    // hidden.
    BannerWrappersTest() {
        AdVisibilityBanManager::Reset();
        wrapper.Initialize(&unit);
        wrapper.OnAdShown().Subscribe([this] { ++shown; });
        wrapper.OnAdHidden().Subscribe([this] { ++hidden; });
    }
    ~BannerWrappersTest() override { AdVisibilityBanManager::Reset(); }

    QVAdType Kind() const { return wrapper.AdType(); }
    // The kind whose bans this wrapper must ignore: MediumRect for the footer, Banner for the
    // medium rectangle.
    QVAdType OtherKind() const {
        return Kind() == QVAdType::Banner ? QVAdType::MediumRect : QVAdType::Banner;
    }

    // The result of a show; false for the other steps.
    bool Run(const std::string& op) {
        if (op == "show") return wrapper.Show();
        if (op == "hide") wrapper.Hide();
        if (op == "soft") wrapper.SoftHide();
        if (op == "+ban") AdVisibilityBanManager::AddBan(Kind(), ban);
        if (op == "-ban") AdVisibilityBanManager::RemoveBan(Kind(), ban);
        // A second ban object is needed because the ad stays hidden until the last ban is gone;
        // each removal names the object it takes away.
        if (op == "+ban2") AdVisibilityBanManager::AddBan(Kind(), ban2);
        if (op == "-ban2") AdVisibilityBanManager::RemoveBan(Kind(), ban2);
        if (op == "+other") AdVisibilityBanManager::AddBan(OtherKind(), ban);
        if (op == "-other") AdVisibilityBanManager::RemoveBan(OtherKind(), ban);
        return false;
    }

    LogCapture log;
    AdVisibilityBan ban{"test ban"};
    AdVisibilityBan ban2{"second test ban"};
    FakeBannerUnit unit;
    // Declared after the unit it is pointed at, so it is destroyed first and never holds a pointer
    // to a unit that is gone.
    Wrapper wrapper;
    int shown = 0;
    int hidden = 0;
};

using Wrappers = ::testing::Types<FooterAd, MrecAd>;
TYPED_TEST_SUITE(BannerWrappersTest, Wrappers);

// The sequences share one wrapper and one unit, so each starts by undoing what the one before it
// left.
TYPED_TEST(BannerWrappersTest, TheWishAndTheBansOfItsKindDecideWhatShows) {
    for (const auto& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        // This drops the bans but must leave the wrapper subscribed, since the sequences that
        // follow depend on it hearing new ones.
        AdVisibilityBanManager::Reset();
        // Clears the wish, which some sequences leave set: the first one ends visible. The
        // counters are zeroed after this because the hide may itself raise the hidden event.
        this->wrapper.Hide();
        this->unit.visible = false;
        this->shown = this->hidden = 0;
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            SCOPED_TRACE(std::to_string(i) + ": " + step.op);
            const bool result = this->Run(step.op);
            if (std::string(step.op) == "show") {
                EXPECT_EQ(result, step.result);
            }
            // Checked on the unit rather than the wrapper, so it is the effect that counts and not
            // what the wrapper believes.
            EXPECT_EQ(this->unit.visible, step.visible);
        }
        EXPECT_EQ(this->shown, sequence.shownEvents);
        EXPECT_EQ(this->hidden, sequence.hiddenEvents);
    }
}

// The wish is recorded before the unit is known to be able to show, so a false result means "not
// now" and not "forgotten".
TYPED_TEST(BannerWrappersTest, AShowWithNothingLoadedReturnsFalseAndKeepsTheWish) {
    this->unit.loaded = false;
    EXPECT_FALSE(this->wrapper.Show());
    EXPECT_TRUE(this->wrapper.UnitWantsToBeShown());
    EXPECT_EQ(this->shown, 0);
    // The ad loads later; the next ban removal shows it.
    this->unit.loaded = true;
    // Setting the flag above raises no event, so a ban is added and removed to give the wrapper a
    // reason to look at its wish again.
    AdVisibilityBanManager::AddBan(this->Kind(), this->ban);
    AdVisibilityBanManager::RemoveBan(this->Kind(), this->ban);
    EXPECT_TRUE(this->unit.visible);
}

TYPED_TEST(BannerWrappersTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    const std::string kind = this->Kind() == QVAdType::Banner ? "footer" : "mrec";
    int after = 0;
    // Subscribed before the counting listener, so `after` reaching 1 proves that the throw did not
    // cut the round short.
    this->wrapper.OnAdShown().Subscribe([] { throw std::runtime_error("listener broke"); });
    this->wrapper.OnAdShown().Subscribe([&] { ++after; });
    this->wrapper.OnAdHidden().Subscribe([] { throw std::runtime_error("listener broke"); });
    EXPECT_TRUE(this->wrapper.Show());
    // Adding the ban hides the ad and so runs the throwing OnAdHidden listener, with the hide
    // still having to take effect.
    AdVisibilityBanManager::AddBan(this->Kind(), this->ban);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(this->unit.visible) << "the ban hid it although a listener threw";
    const auto errors = this->log.Errors();
    // Asserted because both entries are indexed below. They come in the order of the events: the
    // show's first, then the hide's.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Error invoking `OnAdShown` of " + kind + " ad: "));
    EXPECT_THAT(errors[0], HasSubstr("listener broke"));
    EXPECT_THAT(errors[1], HasSubstr("Error invoking `OnAdHidden` of " + kind + " ad: "));
}

TYPED_TEST(BannerWrappersTest, AfterAUnitChangeTheWishShowsTheNewUnitAndCleanupStopsFollowingBans) {
    EXPECT_TRUE(this->wrapper.Show());
    // What the module does around a reinitialisation: no ban reaches the wrapper in between.
    this->wrapper.Cleanup();
    // Cleanup ended the subscriptions, so the old unit stays as it was. The ban itself remains in
    // the registry and still applies once the wrapper is attached again.
    AdVisibilityBanManager::AddBan(this->Kind(), this->ban);
    EXPECT_TRUE(this->unit.visible) << "unsubscribed, it did not hide";
    FakeBannerUnit next;
    next.id = "next";
    this->wrapper.Initialize(&next);
    // Initializing again with the same unit must replace the subscriptions and not add to them.
    this->wrapper.Initialize(&next);
    EXPECT_EQ(this->wrapper.AdUnitId(), "next");
    // This was the last ban, and the wish from the first Show survived both Cleanup and
    // Initialize, so its removal shows the new unit. The shown count is then 1 for the old unit
    // plus 1 for the new one.
    AdVisibilityBanManager::RemoveBan(this->Kind(), this->ban);
    EXPECT_TRUE(next.visible);
    EXPECT_EQ(this->shown, 2) << "one subscription pair after two Initialize calls";
}

TYPED_TEST(BannerWrappersTest, TheBannerOperationsReachTheUnit) {
    EXPECT_TRUE(this->wrapper.IsAvailable());
    EXPECT_EQ(this->wrapper.SizeInPixels().Height, 50);
    EXPECT_EQ(this->wrapper.SizeInDp().Width, 160);
    EXPECT_TRUE(this->wrapper.ShowOnTop());
    // A show of a visible ad returns false, so the ad is hidden in between for ShowOnBottom to
    // have something to do.
    this->wrapper.Hide();
    EXPECT_TRUE(this->wrapper.ShowOnBottom());
    EXPECT_THAT(this->unit.placements, ElementsAre("top", "bottom"));
    // A wrapper that was never initialized has no unit, and each call must answer with "nothing"
    // or false instead of using the null pointer.
    TypeParam unpointed;
    EXPECT_FALSE(unpointed.AdUnitId().has_value());
    EXPECT_FALSE(unpointed.Show()) << "no unit yet";
    EXPECT_FALSE(unpointed.IsAvailable());
}

TEST(BannerWrapperLifetime, AWrapperThatGoesAwayLeavesNoListenerOnTheRegistry) {
    AdVisibilityBanManager::Reset();
    // Counted beforehand because the registry is static and may have other listeners; only the
    // differences matter.
    const size_t added = AdVisibilityBanManager::OnVisibilityBanAdded().ListenerCount();
    const size_t removed = AdVisibilityBanManager::OnVisibilityBanRemoved().ListenerCount();
    FakeBannerUnit unit;
    {
        // The inner block ends the wrapper's life without a Cleanup call while the unit lives on,
        // so it is the destructor that has to unsubscribe.
        FooterAd footer;
        footer.Initialize(&unit);
        EXPECT_EQ(AdVisibilityBanManager::OnVisibilityBanAdded().ListenerCount(), added + 1);
    }
    EXPECT_EQ(AdVisibilityBanManager::OnVisibilityBanAdded().ListenerCount(), added);
    EXPECT_EQ(AdVisibilityBanManager::OnVisibilityBanRemoved().ListenerCount(), removed);
}

// Positions depend on the screen height and, for one overload, on the main camera, so these tests
// need the engine and cannot share the typed fixture.
class MrecPositionsTest : public EngineFixture {
protected:
    MrecPositionsTest() {
        AdVisibilityBanManager::Reset();
        mrec.Initialize(&unit);
    }
    ~MrecPositionsTest() override { AdVisibilityBanManager::Reset(); }

    FakeBannerUnit unit;
    // Destroyed before the unit declared above it, to which it keeps a pointer.
    MrecAd mrec;
};

// The three overloads differ here from the plain Show, which keeps the wish with nothing loaded.
// They return before recording the wish or handing the unit a position, so the ad loading later
// does not bring it up.
TEST_F(MrecPositionsTest, PositionedShowsWithNothingLoadedReturnFalseAndLeaveTheWish) {
    unit.loaded = false;
    auto& placeholder = World().CreateObject("Placeholder").AddComponent<Engine::Ui::RectTransform>();
    EXPECT_FALSE(mrec.Show(10, 20, false));
    EXPECT_FALSE(mrec.Show(Engine::Ui::Vec2{10.5f, 11.5f}, false));
    EXPECT_FALSE(mrec.Show(placeholder, true));
    EXPECT_FALSE(mrec.UnitWantsToBeShown());
    EXPECT_TRUE(unit.positions.empty());
}

// Half to even takes 10.5 down to 10 and 11.5 up to 12, where rounding halves upwards would give
// 11 for the first. The rounded y is then subtracted from the height: 1920 - 12 = 1908. A negative
// offset is not clamped: -1.5 becomes -2, and 1920 + 2 = 1922.
TEST_F(MrecPositionsTest, AnOffsetIsRoundedHalfToEvenAndItsYTakenFromTheTop) {
    const struct {
        float x, y;
        int expectedX, expectedY;
    } cases[] = {{10.5f, 11.5f, 10, 12}, {2.5f, 3.5f, 2, 4}, {1.4f, 1.6f, 1, 2}, {-0.5f, -1.5f, 0, -2}};
    for (const auto& c : cases) {
        unit.positions.clear();
        // The previous case left the ad visible, and a show of a visible ad returns false.
        mrec.Hide();
        EXPECT_TRUE(mrec.Show(Engine::Ui::Vec2{c.x, c.y}, true));
        EXPECT_THAT(unit.positions, ElementsAre(Position{c.expectedX, ScreenHeight - c.expectedY, true}))
            << c.x << ", " << c.y;
    }
}

TEST_F(MrecPositionsTest, APositionStaysSetWhileABanKeepsTheAdHidden) {
    AdVisibilityBan ban("panel open");
    AdVisibilityBanManager::AddBan(QVAdType::MediumRect, ban);
    // False because the ban keeps the ad hidden, yet the position, 1920 - 400 = 1520, is already
    // given to the unit. The later ban removal only has to make it visible.
    EXPECT_FALSE(mrec.Show(300, 400, false));
    EXPECT_THAT(unit.positions, ElementsAre(Position{300, ScreenHeight - 400, false}));
    EXPECT_TRUE(mrec.UnitWantsToBeShown());
    AdVisibilityBanManager::RemoveBan(QVAdType::MediumRect, ban);
    EXPECT_TRUE(unit.visible);
}

TEST_F(MrecPositionsTest, APlaceholderIsTakenInScreenPixelsOrThroughTheMainCamera) {
    auto& canvasObject = World().CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Ui::RectTransform>();
    canvasObject.AddComponent<Engine::Ui::Canvas>().SetScreenSize({1080, ScreenHeight});
    auto& slot = World().CreateObject("Slot");
    slot.SetParent(&canvasObject);
    auto& placeholder = slot.AddComponent<Engine::Ui::RectTransform>();
    // Both anchors sit at the canvas's lower left corner, so the anchored position is counted from
    // there and equals the world position in pixels.
    placeholder.SetAnchors({0, 0}, {0, 0});
    placeholder.SetAnchoredPosition({100.7f, 200.9f});
    // On an overlay canvas the world position is in screen pixels: (100.7, 200.9).
    EXPECT_TRUE(mrec.Show(placeholder, true));
    EXPECT_THAT(unit.positions, ElementsAre(Position{100, ScreenHeight - 200, true}));

    // Not an overlay: through the main camera (1080 x 1920 pixels, 10 units high, so 192 pixels a unit,
    // the world origin at the screen's centre): (540 + 100.7 x 192, 960 + 200.9 x 192), truncated.
    World().CreateObject("Camera").AddComponent<Engine::Camera>();
    unit.positions.clear();
    mrec.Hide();
    EXPECT_TRUE(mrec.Show(placeholder, false));
    // Worked out: 540 + 19334.4 = 19874.4, cut to 19874, and 960 + 38572.8 = 39532.8, cut to
    // 39532. The y is then 1920 - 39532 = -37612, so a point far off the screen is passed on
    // unclamped.
    EXPECT_THAT(unit.positions, ElementsAre(Position{19874, ScreenHeight - 39532, true}));
}

}  // namespace
