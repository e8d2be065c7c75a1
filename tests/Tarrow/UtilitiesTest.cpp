/*
 * Tests a group of small helpers that do not depend on each other: digests and checksums, random
 * picks and shuffles, dictionary operations, shared wait objects, colour packing and rectangle
 * outlines. Hashes are compared with known values. Random helpers are tested either with a fixed
 * seed or with so many draws that a failure by chance is practically ruled out. The outline test
 * also installs services in static locators and has to clear them again, since they would outlive
 * it.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "Tarrow/Framework/ModuleStatus.h"
#include "Tarrow/Utilities/CollectionHelper.h"
#include "Tarrow/Utilities/Crc32Helper.h"
#include "Tarrow/Utilities/DictionaryHelper.h"
#include "Tarrow/Utilities/ListExtensions.h"
#include "Tarrow/Utilities/MD5.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "Tarrow/Utilities/TypeHelper.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/ColorExtensions.h"
#include "Tarrow/Utilities/IGuiBoxDrawer.h"
#include "Tarrow/Utilities/RectExtensions.h"
#include "Tarrow/Utilities/RectOffsetFloat.h"
#include "Tarrow/Utilities/Yielders.h"
#include "engine/Routine.h"
#include "platform/DeviceProfile.h"

using namespace Tarrow;

TEST(MD5Test, KnownDigests) {
    // The row of 80 digits is longer than one 64-byte block of the algorithm, so it also tests
    // that state is carried from one block to the next.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // UTF-8 bytes of "é" (C3 A9).
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::Hash(text), digest) << text;
}

TEST(MD5Test, DistinctNonAsciiTextsDoNotCollide) {
    // Hashing only ASCII with "?" for the rest would give these four one digest.
    std::set<std::string> digests = {MD5::Hash("\xC3\xA9"), MD5::Hash("\xC3\xBC"), MD5::Hash("?"),
                                     MD5::Hash("\xE2\x99\xA5")};
    EXPECT_EQ(digests.size(), 4u);
}

TEST(Crc32HelperTest, HashesAndHexForms) {
    struct Case {
        std::string text;
        std::uint32_t crc;
        // Lower case and without padding, so a checksum of zero is a single "0".
        std::string hex;
    };
    const Case cases[] = {
        {"", 0x00000000, "0"},
        {"123456789", 0xCBF43926, "cbf43926"},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339, "414fa339"},
        // Below 0x10000000: fewer than eight digits, no leading zero.
        {"\xC3\xA9", 0x0E048D3E, "e048d3e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crc32Helper::ComputeHash(c.text), c.crc) << c.text;
        EXPECT_EQ(Crc32Helper::ComputeHexHash(c.text), c.hex) << c.text;
    }
}

TEST(Crc32HelperTest, ParseUint) {
    EXPECT_EQ(Crc32Helper::ParseUint("cbf43926"), 0xCBF43926u);
    // White space around the number and upper-case digits are accepted. White space inside it, a
    // sign or a "0x" prefix is a format error, as the list below shows.
    EXPECT_EQ(Crc32Helper::ParseUint("  FFFFFFFF\n"), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32Helper::ParseUint("0"), 0u);
    for (std::string bad : {"", "  ", "0x1F", "12g4", "-1", "1 2"})
        EXPECT_THROW(Crc32Helper::ParseUint(bad), FormatException) << bad;
    // Nine digits, 2^32, one more than fits into 32 bits. The text is well formed, so the error is
    // an overflow and not a format error.
    EXPECT_THROW(Crc32Helper::ParseUint("100000000"), std::overflow_error);
}

TEST(CollectionHelperTest, NullOrEmptyAndRandomPicks) {
    std::vector<int> empty, some = {4, 5, 6};
    std::list<int> list = {1};
    // The container type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(CollectionHelper::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionHelper::IsNullOrEmpty(&list));
    // Without an element to pick, the result is the element type's default value, here 0, so a
    // caller cannot tell it from a real 0 in the list.
    EXPECT_EQ(CollectionHelper::RandomElement<std::vector<int>>(nullptr), 0);
    EXPECT_EQ(CollectionHelper::RandomElement(&empty), 0);
    std::vector<std::string> names = {"x"};
    EXPECT_EQ(CollectionHelper::RandomElement(&names), "x");

    std::set<int> seen;
    // With three elements the chance that 200 fair draws miss a given one is (2/3)^200, below
    // 10^-30.
    for (int i = 0; i < 200; ++i) seen.insert(CollectionHelper::RandomElement(&some));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    EXPECT_EQ(ListExtensions::RandomElement(&some, 42u), ListExtensions::RandomElement(&some, 42u));

    std::set<ModuleStatus> statuses;
    // Six values and 300 draws: the chance of missing one of them is about 10^-23. A new enum
    // value changes the expected count below.
    for (int i = 0; i < 300; ++i) statuses.insert(TypeHelper::GetRandomEnumValue<ModuleStatus>());
    EXPECT_EQ(statuses.size(), 6u);
}

TEST(ListExtensionsTest, ShuffleIsASeededPermutation) {
    // Twenty different elements have 20! orders, so two seeds giving the same one by accident is
    // not a practical concern.
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    auto a = base, b = base, c = base;
    ListExtensions::Shuffle(&a, 7u);
    ListExtensions::Shuffle(&b, 7u);
    ListExtensions::Shuffle(&c, 8u);
    EXPECT_EQ(a, b) << "the same seed gives the same order";
    EXPECT_NE(a, c);
    // Nothing may be lost or doubled: the result holds the same elements as the input.
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));

    int swapped = 0;
    constexpr int kRuns = 2000;
    // The seeds are fixed, so the count is the same in each run. About 1000 swaps are expected and
    // 800 to 1200 accepted; a shuffle that never moves a pair, or always swaps it, falls far
    // outside.
    for (std::uint32_t seed = 0; seed < kRuns; ++seed) {
        std::vector<int> pair = {1, 2};
        ListExtensions::Shuffle(&pair, seed);
        swapped += pair[0] == 2;
    }
    EXPECT_NEAR(swapped, kRuns / 2, kRuns / 10) << "a two-element list swaps in about half of the runs";

    std::vector<int> empty, one = {9};
    // Empty, single-element and null lists have nothing to shuffle and must return without
    // touching memory.
    ListExtensions::Shuffle(&empty, 1u);
    ListExtensions::Shuffle(&one, 1u);
    ListExtensions::Shuffle<std::vector<int>>(nullptr);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(DictionaryHelperTest, LookupsCombineConvertAndMerge) {
    std::map<std::string, int> first = {{"a", 1}, {"b", 2}};
    std::map<std::string, int> second = {{"b", 10}, {"c", 3}};
    EXPECT_EQ(DictionaryHelper::TryGetValue(first, "a"), 1);
    // A missing key gives the value type's default, or the fallback if one is passed, as in the
    // next line.
    EXPECT_EQ(DictionaryHelper::TryGetValue(first, "z"), 0);
    EXPECT_EQ(DictionaryHelper::TryGetValue(first, "z", -1), -1);

    std::vector<std::pair<int, int>> combinerCalls;
    // The combiner is called only for a key present in both maps. Multiplying one side by 100
    // makes the argument order visible: "b" gives 2 * 100 + 10 = 210, where swapped arguments
    // would give 1002.
    auto combined = DictionaryHelper::Combine(first, second, [&](int present, int incoming) {
        combinerCalls.emplace_back(present, incoming);
        return present * 100 + incoming;
    });
    EXPECT_EQ(combined, (std::map<std::string, int>{{"a", 1}, {"b", 210}, {"c", 3}}));
    EXPECT_EQ(combinerCalls, (std::vector<std::pair<int, int>>{{2, 10}}))
        << "the first dictionary's value comes first";

    // The result's map type is named by the caller and may differ from the source's. The value "4"
    // for "b" also shows that Combine left the first map unchanged, with 2 under that key.
    auto texts = DictionaryHelper::ConvertValues<std::unordered_map<std::string, std::string>>(
        first, [](int v) { return std::to_string(v * 2); });
    EXPECT_EQ(texts.at("b"), "4");

    // Changes the first map in place, and the incoming value wins without a combiner: "b" goes
    // from 2 to 10.
    DictionaryHelper::MergeFrom(first, second);
    EXPECT_EQ(first, (std::map<std::string, int>{{"a", 1}, {"b", 10}, {"c", 3}}));
}

namespace {

TEST(YieldersTest, OneSharedWaitPerNumberOfSeconds) {
    // This reference is used again after another duration has been requested, so adding a wait
    // must not move or replace those handed out earlier.
    const Engine::Wait& half = Yielders::Get(0.5f);
    EXPECT_EQ(&Yielders::Get(0.5f), &half);
    EXPECT_NE(&Yielders::Get(0.25f), &half);
    EXPECT_EQ(half.GetKind(), Engine::Wait::Kind::Seconds);
    EXPECT_DOUBLE_EQ(half.DurationSeconds(), 0.5);
    EXPECT_EQ(Yielders::EndOfFrame().GetKind(), Engine::Wait::Kind::EndOfFrame);
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
}

TEST(SmallValuesTest, RectOffsetSumsAndColourPacking) {
    constexpr RectOffsetFloat offset(1.5f, 2, 3, 4.25f);
    // The first two arguments add up to the horizontal sum and the last two to the vertical one.
    // These fractions are exact in binary, so plain equality works.
    EXPECT_EQ(offset.Horizontal(), 3.5f);
    EXPECT_EQ(offset.Vertical(), 7.25f);
    // Alpha sits in the highest byte, followed by red, green and blue.
    EXPECT_EQ(ColorExtensions::ToUint(Color{1, 0, 0, 1}), 0xFFFF0000u);
    // Half of 255 is 127.5 and becomes 128, or 0x80, so channels are rounded; cutting off the
    // fraction would give 0x7F.
    EXPECT_EQ(ColorExtensions::ToUint(Color{0, 0.5f, 1, 0}), 0x000080FFu);
    EXPECT_EQ(ColorExtensions::ToUint(Color{2, -1, 0, 1}), 0xFFFF0000u) << "channels are clamped";
}

// Stands in for the GUI and keeps the boxes and their colours in the order of the calls, so they
// can be compared with the computed outline.
class BoxRecorder : public IGuiBoxDrawer {
public:
    void DrawBox(const Engine::Ui::Rect& guiRect, const Color& color) override {
        boxes.push_back(guiRect);
        colors.push_back(color);
    }
    std::vector<Engine::Ui::Rect> boxes;
    std::vector<Color> colors;
};

TEST(RectExtensionsTest, OutlinesAreFourBoxesInsideTheEdgesInTheGuisDownwardY) {
    // 50 high with its bottom at 20 on a 1000-pixel screen: its top is at GUI y 930.
    const auto boxes = RectExtensions::OutlineBoxes({10, 20, 100, 50}, 2, 1000);
    // The thickness of 2 grows inward: the right box starts at 10 + 100 - 2 = 108 and the bottom
    // one at 930 + 50 - 2 = 978. The order of the four boxes is part of what is checked.
    EXPECT_EQ(boxes[0], (Engine::Ui::Rect{10, 930, 2, 50}));   // left
    EXPECT_EQ(boxes[1], (Engine::Ui::Rect{108, 930, 2, 50}));  // right
    EXPECT_EQ(boxes[2], (Engine::Ui::Rect{10, 978, 100, 2}));  // bottom
    EXPECT_EQ(boxes[3], (Engine::Ui::Rect{10, 930, 100, 2}));  // top

    RectExtensions::OutlineRect({10, 20, 100, 50}, Color{1, 0, 0, 1}, 2);  // no GUI: nothing, no crash
    auto recorder = std::make_shared<BoxRecorder>();
    ServiceLocator<IGuiBoxDrawer>::SetInstance(recorder);
    auto profile = std::make_shared<Platform::DeviceProfile>();
    // OutlineRect is not given a screen height and takes it from the device profile, so this must
    // equal the 1000 passed to OutlineBoxes above for the boxes to agree.
    profile->ScreenHeight = 1000;
    ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    RectExtensions::OutlineRect({10, 20, 100, 50}, Color{1, 0, 0, 1}, 2);
    // Clears both locators before the assertions, so that a failed one cannot leave the services
    // installed. The local pointer keeps the recorder alive for the checks that follow.
    ServiceLocator<IGuiBoxDrawer>::SetInstance(nullptr);
    ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    ASSERT_EQ(recorder->boxes.size(), 4u);
    EXPECT_EQ(recorder->boxes[2], boxes[2]);
    EXPECT_EQ(recorder->colors, std::vector<Color>(4, Color{1, 0, 0, 1}));
}

}  // namespace
