/*
 * Checks how an asset store loads textures, atlases, texts and templates from a root folder, and
 * how it turns down broken, oversized or misplaced ones. Tests write small files into a temporary
 * folder, load them by a path without extension and compare the result with the errors captured in
 * the log. A missing asset gives none quietly, while malformed input is also logged. Bad inputs
 * stand in tables run by parameterized tests, with helpers that build the PNG and JPEG bytes. Two
 * tests read the built card art instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "SpriteWorldFixture.h"
#include "engine/Assets/AssetStore.h"
#include "platform/Files.h"

using ::testing::HasSubstr;

namespace {

// Wraps the texture's own pixels in a surface without copying them, so the texture must live until
// the save is done. The cast is needed because SDL takes a mutable pointer. The answer is false
// when the surface or the save fails, and SDL_FreeSurface accepts the null of a failed surface.
bool SavePng(const Engine::Texture& texture, const std::string& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.Pixels().data()), texture.Width(),
                                           texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

class AssetStoreTest : public SpriteWorldFixture {
protected:
    TempFolder folder;
    // Takes its root from folder, so it must stay declared after it.
    Engine::AssetStore store{folder.Path()};

    // Creates the folders above the file: CardFaces for "CardFaces/Tiny.png", and nothing for a
    // name without a slash.
    void MakeFolderFor(const std::string& path) {
        const auto slash = path.rfind('/');
        if (slash != std::string::npos) Platform::Files::CreateDirectories(folder / path.substr(0, slash));
    }
    void Write(const std::string& path, const std::string& text) {
        MakeFolderFor(path);
        // A failed ASSERT leaves this helper only, and the calling test goes on. It also needs the
        // helper to return void.
        ASSERT_TRUE(Platform::Files::WriteText(folder / path, text));
    }
    // A 4 × 2 PNG: left half red, right half blue.
    void WritePng(const std::string& path) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool left = x < 2;
                // Four bytes a pixel in the order red, green, blue, alpha, the layout SavePng
                // names to SDL.
                pixels.insert(pixels.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
            }
        MakeFolderFor(path);
        ASSERT_TRUE(SavePng(*Engine::Texture::Create(4, 2, pixels), folder / path));
    }
    // Wants exactly one error, so a failure logged at two levels does not pass. The count is
    // asserted first because errors[0] must exist.
    void ExpectOneErrorSaying(const std::string& part) {
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].Message, HasSubstr(part));
    }
};

TEST(CardArt, EveryBuiltFaceSetHoldsTheFiftyTwoFacesAndABack) {
    Engine::AssetStore store(HEARTS_BUILD_ASSETS_DIR);
    std::set<std::string> wanted = {"Back"};
    // Four suits times thirteen ranks plus the back make 53 names, rank first, as in "TH". The
    // braces build a string of two characters; parentheses would take the pair as a count and a
    // character.
    for (char suit : std::string("CDSH"))
        for (char rank : std::string("23456789TJQKA")) wanted.insert(std::string{rank, suit});
    for (const char* set : {"Set0", "Set1", "Set2", "Set3"}) {
        SCOPED_TRACE(set);
        const auto atlas = store.LoadAtlas(std::string("CardFaces/") + set + "-Atlas");
        ASSERT_NE(atlas, nullptr);
        std::set<std::string> names;
        for (const auto& sprite : atlas->Sprites()) names.insert(sprite.Name());
        // The set alone would hide a name that occurs twice, so the count is checked as well.
        EXPECT_EQ(atlas->Count(), 53u);
        EXPECT_EQ(names, wanted);
        // 1.25 units wide, 300 pixels: a card a fifth of a 1080-pixel screen wide still gets 216 of them.
        const Engine::Sprite& ten = *atlas->Find("TH");
        EXPECT_NEAR(ten.WorldWidth(), 1.25f, 0.02f);
        EXPECT_GT(ten.WorldHeight(), ten.WorldWidth());
        // A face is an opaque card in its rect: its centre is drawn.
        const auto& texture = *ten.GetTexture();
        EXPECT_GT(
            texture
                .PixelAt(int(ten.Rect().x + ten.Rect().width / 2), int(ten.Rect().y + ten.Rect().height / 2))
                .a,
            0.9f);
    }
    EXPECT_EQ(store.LoadAtlas("CardFaces/Set9-Atlas"), nullptr);
}

TEST(CardArt, BackgroundsExistForBothOrientations) {
    Engine::AssetStore store(HEARTS_BUILD_ASSETS_DIR);
    for (const char* orientation : {"Portrait", "Landscape"}) {
        const auto felt = store.LoadSprite(std::string("Backgrounds/") + orientation + "/Background01");
        ASSERT_TRUE(felt.has_value()) << orientation;
        // One comparison serves both orientations: for Portrait both sides must be false.
        EXPECT_EQ(felt->GetTexture()->Width() > felt->GetTexture()->Height(),
                  std::string(orientation) == "Landscape");
        // A sprite loaded from a single image is named after the last part of its path.
        EXPECT_EQ(felt->Name(), "Background01");
    }
}

TEST_F(AssetStoreTest, LoadsAnAtlasWithNamedSpritesFromItsPng) {
    WritePng("CardFaces/Tiny.png");
    // Only the second sprite gives a pivot. The texture's name is relative to the atlas's own
    // folder.
    Write("CardFaces/Tiny-Atlas.json", R"({"texture": "Tiny.png", "pixelsPerUnit": 2, "sprites": [
        {"name": "L", "x": 0, "y": 0, "width": 2, "height": 2},
        {"name": "R", "x": 2, "y": 0, "width": 2, "height": 2, "pivotX": 0, "pivotY": 1}]})");
    const auto atlas = store.LoadAtlas("CardFaces/Tiny-Atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Name(), "Tiny-Atlas");
    ASSERT_EQ(atlas->Count(), 2u);
    const Engine::Sprite* right = atlas->Find("R");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->Rect(), (Engine::RectF{2, 0, 2, 2}));
    // Two pixels at two pixels a unit.
    EXPECT_FLOAT_EQ(right->WorldWidth(), 1);
    EXPECT_EQ(right->Pivot(), (Engine::Vector2{0, 1}));
    // The sprite begins at x = 2, but PixelAt counts from the texture's corner, so (3, 1) is the
    // last pixel of the blue half.
    const Engine::Color blue = right->GetTexture()->PixelAt(3, 1);
    EXPECT_EQ(blue, (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(atlas->Find("X"), nullptr);
    EXPECT_EQ(store.LoadAtlas("CardFaces/Tiny-Atlas"), atlas);  // kept until unloaded
    // Drops the kept atlas, so the next load has to build a new one.
    store.Unload("CardFaces/Tiny-Atlas");
    EXPECT_NE(store.LoadAtlas("CardFaces/Tiny-Atlas"), atlas);
    EXPECT_TRUE(Errors().empty());
}

// One bad atlas: json is the file's content and logged a part of the error it must cause. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores and must be
// unique.
struct BadAtlas {
    const char* name;
    const char* json;
    const char* logged;
};

// Joins the store fixture with a parameter, so each case runs with a folder, a store and a log
// check of its own.
class MalformedAtlas : public AssetStoreTest, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(MalformedAtlas, AnswersNoneAndLogs) {
    // A good image stands beside the atlas, so a refusal must come from the JSON.
    WritePng("A/Tiny.png");
    Write("A/Bad.json", GetParam().json);
    EXPECT_EQ(store.LoadAtlas("A/Bad"), nullptr);
    ExpectOneErrorSaying(GetParam().logged);
}

// The sprite in OutsideTexture starts at x = 3 and is 2 wide, so it ends at 5 in a texture 4 wide.
// ZeroScale is refused because world sizes are pixels divided by that number.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedAtlas,
    ::testing::Values(
        BadAtlas{"NotJson", "{\"texture\": ", "Malformed sprite atlas"},
        BadAtlas{"NoSprites", R"({"texture": "Tiny.png"})", "Malformed sprite atlas"},
        BadAtlas{
            "OutsideTexture",
            R"({"texture": "Tiny.png", "sprites": [{"name": "a", "x": 3, "y": 0, "width": 2, "height": 2}]})",
            "lies outside its texture"},
        BadAtlas{"TextureElsewhere", R"({"texture": "../Tiny.png", "sprites": []})",
                 "not a file beside the atlas"},
        BadAtlas{"MissingTexture", R"({"texture": "Gone.png", "sprites": []})", "Cannot read the image"},
        BadAtlas{"ZeroScale", R"({"texture": "Tiny.png", "pixelsPerUnit": 0, "sprites": []})",
                 "pixelsPerUnit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetStoreTest, MissingAssetsAnswerNoneQuietly) {
    EXPECT_EQ(store.LoadAtlas("CardFaces/Nothing-Atlas"), nullptr);
    EXPECT_EQ(store.LoadTexture("Backgrounds/Portrait/Nothing"), nullptr);
    EXPECT_FALSE(store.LoadText("build_number").has_value());
    EXPECT_EQ(store.Instantiate("Backgrounds/Portrait/Nothing", World()), nullptr);
    // Not one of the four lookups may log, since callers can ask for an asset that need not be
    // there.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AssetStoreTest, PathsMayNotLeaveTheRoot) {
    Write("inside.txt", "in");
    // "./inside" leads to the file just written and is still refused, so the form of the path is
    // judged, not where it ends up.
    for (const char* path : {"../outside", "/etc/passwd", "a//b", "./inside", "a/../inside", "", "a\\b"}) {
        EXPECT_FALSE(Engine::AssetStore::IsSafePath(path)) << path;
        EXPECT_FALSE(store.LoadText(path).has_value()) << path;
    }
    EXPECT_EQ(store.LoadText("inside"), "in");
    // Unlike a missing asset, a refused path leaves an error in the log.
    EXPECT_FALSE(Errors().empty());
}

TEST_F(AssetStoreTest, TemplatesBuildNamedInstancesUnderTheirParent) {
    auto& container = World().CreateObject("Container");
    // The store makes the object, names it after the last part of the path and puts it under the
    // parent; the template only adds the parts.
    store.RegisterTemplate("Backgrounds/Portrait/Background01", [](Engine::GameObject& instance) {
        instance.AddComponent<Engine::SpriteRenderer>();
    });
    store.RegisterTemplate("Broken", [](Engine::GameObject&) { throw std::runtime_error("no parts"); });
    Engine::GameObject* made = store.Instantiate("Backgrounds/Portrait/Background01", World(), &container);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Background01");
    EXPECT_EQ(made->Parent(), &container);
    EXPECT_NE(made->GetComponent<Engine::SpriteRenderer>(), nullptr);
    // The exception stays inside Instantiate, which answers null and logs it.
    EXPECT_EQ(store.Instantiate("Broken", World()), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(AssetStoreTest, AnUnreadableImageIsLoggedNotACrash) {
    // The PNG signature is right, but text follows where the first chunk should be.
    Write("Backgrounds/Portrait/Torn.png", "\x89PNG\r\n\x1a\n truncated");
    EXPECT_EQ(store.LoadTexture("Backgrounds/Portrait/Torn"), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
}

// One image to refuse. write receives the full path of the file to make, and returns an empty
// string when done or a reason when the file could not be made.
struct BadImage {
    const char* name;
    std::function<std::string(const std::string& folder)> write;  // writes Bad.png into folder
    const char* logged;
};

// A real, decodable PNG of the given size.
std::string WriteSizedPng(const std::string& file, int width, int height) {
    const auto texture = Engine::Texture::Filled(width, height, Engine::Color{1, 0, 0, 1});
    return SavePng(*texture, file) ? "" : "not written";
}

// The PNG signature and an IHDR chunk declaring width × height, followed by nothing of use.
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed because the literal starts with zero bytes, at which a conversion from
    // a plain C string would stop. 0x0d is the 13 bytes of data an IHDR chunk holds.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // PNG numbers are big-endian, so the highest byte goes first: 8193 becomes 00 00 20 01.
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    // Filler takes the place of the bit depth, the checksum and the image data, so only the first
    // 24 bytes mean anything.
    return bytes + std::string(64, '\x7f');
}

class RefusedImage : public AssetStoreTest, public ::testing::WithParamInterface<BadImage> {};

TEST_P(RefusedImage, AnswersNoneWithOneLoggedError) {
    Platform::Files::CreateDirectories(folder / "Img");
    // A file that was never written would also load as null, so the setup is checked first.
    ASSERT_EQ(GetParam().write(folder / "Img/Bad.png"), "");
    EXPECT_EQ(store.LoadTexture("Img/Bad"), nullptr);
    ExpectOneErrorSaying(GetParam().logged);
}

// The case one pixel past the limit is only one pixel high and takes little memory, which shows
// that the limit holds for each side and not for the area.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedImage,
    ::testing::Values(
        // SDL_image would decode this one despite the name and the "PNG" type it is asked for.
        BadImage{"BitmapNamedPng",
                 [](const std::string& file) {
                     // The pixels are left as created, since only the file's format matters here.
                     SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
                     const bool saved = surface && SDL_SaveBMP(surface, file.c_str()) == 0;
                     SDL_FreeSurface(surface);
                     return std::string(saved ? "" : "not written");
                 },
                 "not a PNG file"},
        BadImage{"Empty", [](const std::string& file) {
                     return std::string(Platform::Files::WriteText(file, "") ? "" : "not written");
                 },
                 "not a PNG file"},
        BadImage{"WiderThanTheLimit",
                 [](const std::string& file) { return WriteSizedPng(file, Engine::AssetStore::MaxImageSide + 1, 1); },
                 "the limit is 8192"},
        BadImage{"HugeDeclaredSize",
                 [](const std::string& file) {
                     // Each side fits a signed 32-bit integer but their product does not, so the
                     // sides have to be judged before a size is computed from them.
                     return std::string(Platform::Files::WriteText(file, PngHeaderOnly(2000000000u, 2000000000u))
                                            ? ""
                                            : "not written");
                 },
                 "2000000000 x 2000000000"},
        BadImage{"ZeroWidth",
                 [](const std::string& file) {
                     // The lower end of the range: a side of 0 is refused as well, with the
                     // declared size in the message.
                     return std::string(Platform::Files::WriteText(file, PngHeaderOnly(0, 4)) ? "" : "not written");
                 },
                 "0 x 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// A baseline grey JPEG whose 8 x 8 blocks are all mid grey: each codes DC difference 0 and end-of-block,
// both as the one-bit code 0 of single-symbol tables. `blocks` below the declared count ends the scan
// early, for a declared size far beyond the data.
std::vector<uint8_t> GreyJpeg(uint16_t width, uint16_t height, size_t blocks) {
    std::vector<uint8_t> out{0xFF, 0xD8};
    // Appends one segment. Its big-endian length counts its own two bytes but not the marker, so
    // the 65 bytes of the quantization table are announced as 67.
    auto segment = [&](uint8_t marker, std::vector<uint8_t> data) {
        const size_t length = data.size() + 2;
        out.insert(out.end(), {0xFF, marker, uint8_t(length >> 8), uint8_t(length)});
        out.insert(out.end(), data.begin(), data.end());
    };
    // One byte for the table's precision and number, both 0, then 64 divisors of 1.
    std::vector<uint8_t> quantization(65, 1);
    quantization[0] = 0;
    segment(0xDB, quantization);
    // Eight bits a sample, then the height before the width, then a single component with 1 x 1
    // sampling that uses quantization table 0.
    segment(0xC0, {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width), 1, 1, 0x11, 0});
    // Byte 0 holds the table's class and number, and the next sixteen count the codes of each
    // length from 1 to 16. Here there is one code, of length 1, for the symbol 0.
    std::vector<uint8_t> oneCode(17, 0);
    oneCode[1] = 1;
    oneCode.push_back(0);
    segment(0xC4, oneCode);
    // The same table again, now as AC table 0. The scan needs both a DC and an AC table.
    oneCode[0] = 0x10;
    segment(0xC4, oneCode);
    segment(0xDA, {1, 1, 0, 0, 0x3F, 0});
    // Two zero bits a block, padded with ones.
    std::vector<uint8_t> scan((2 * blocks + 7) / 8, 0);
    // Two blocks use 4 bits, so the byte becomes 0xFF >> 4 = 0x0F. Four blocks fill a byte and
    // need no padding, and with none the scan is empty and back() is not reached. The padded byte
    // keeps at least two leading zeros, so it cannot be 0xFF and pass for a marker.
    if ((2 * blocks) % 8) scan.back() = uint8_t(0xFF >> ((2 * blocks) % 8));
    out.insert(out.end(), scan.begin(), scan.end());
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// Chars above 0x7F keep their eight bits when they become unsigned.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST_F(AssetStoreTest, AJpegInMemoryDecodesToItsSize) {
    // 16 x 8 pixels are two blocks side by side.
    const auto texture = Engine::AssetStore::DecodeImage(GreyJpeg(16, 8, 2));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->Height(), 8);
    // The last pixel lies in the second block, so both were decoded. Mid grey is 128 of 255, and
    // one step is allowed for rounding.
    EXPECT_NEAR(texture->PixelAt(15, 7).r, 128 / 255.0f, 1 / 255.0f);
    EXPECT_TRUE(Errors().empty());
}

// Like the file cases, but the bytes go to the decoder straight from memory.
struct BadBytes {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* logged;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside BadBytes.
// Failures then show the case's name in place of its raw contents.
void PrintTo(const BadBytes& bad, std::ostream* out) {
    *out << bad.name;
}

// A palette PNG whose transparency chunk claims 7.7 MB past the end of the data.
const std::vector<uint8_t> kPngChunkPastTheEnd = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00, 0x00, 0x45, 0x68, 0xfd, 0x16, 0x00,
    0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e,
    0x00, 0x76, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x80, 0xad, 0x5e, 0x5b, 0x46, 0x00, 0x00, 0x00, 0x0e,
    0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x64, 0x60, 0x65, 0x04, 0x00, 0x00, 0x0b, 0x00,
    0x03, 0x52, 0x29, 0x78, 0x8f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class RefusedInMemory : public AssetStoreTest, public ::testing::WithParamInterface<BadBytes> {};

// Refused before the decoder allocates the declared size, or fails at the end of the data.
TEST_P(RefusedInMemory, AnswersNoneWithOneLoggedError) {
    // DecodeImage is static and touches neither the folder nor the store; the fixture is here for
    // the captured errors.
    EXPECT_EQ(Engine::AssetStore::DecodeImage(GetParam().bytes), nullptr);
    ExpectOneErrorSaying(GetParam().logged);
}

// At four bytes a pixel, 60000 x 60000 would take 14.4 billion bytes. The JPEG declares that size
// with four blocks, a single byte of scan data. The one without a frame goes from its start marker
// straight to its end marker, so no size is stated.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInMemory,
    ::testing::Values(BadBytes{"PngDeclaringHugeSides", Bytes(PngHeaderOnly(60000, 60000)), "60000 x 60000"},
                      BadBytes{"PngWiderThanTheLimit", Bytes(PngHeaderOnly(8193, 1)), "the limit is 8192"},
                      BadBytes{"JpegDeclaringHugeSides", GreyJpeg(60000, 60000, 4), "60000 x 60000"},
                      BadBytes{"JpegWithoutAFrame", {0xFF, 0xD8, 0xFF, 0xD9}, "its size cannot be read"},
                      BadBytes{"PngChunkPastTheEnd", kPngChunkPastTheEnd, "Cannot read the image in memory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetStoreTest, AnImageAtTheSizeLimitLoads) {
    // Exactly the limit is still accepted, while one more is refused above. A width of 1 keeps the
    // image small.
    ASSERT_EQ(WriteSizedPng(folder / "Tall.png", 1, Engine::AssetStore::MaxImageSide), "");
    const auto texture = store.LoadTexture("Tall");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Height(), Engine::AssetStore::MaxImageSide);
    // The last row, so the image was not cut short.
    EXPECT_EQ(texture->PixelAt(0, Engine::AssetStore::MaxImageSide - 1), (Engine::Color{1, 0, 0, 1}));
}

TEST_F(AssetStoreTest, ATextureIsDecodedWhenFirstReadAndReadAgainAfterItsPixelsAreDropped) {
    WritePng("Backgrounds/Portrait/Tiny.png");
    const auto texture = store.LoadTexture("Backgrounds/Portrait/Tiny");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_FALSE(texture->HasPixels()) << "loading reads the header only";
    // Asking for a pixel is what makes the texture decode its file.
    EXPECT_EQ(texture->PixelAt(0, 0), (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(texture->HasPixels());
    // A copy, because the texture's own pixels are about to be dropped.
    const std::vector<uint8_t> first = texture->Pixels();

    ASSERT_TRUE(texture->CanDropPixels());
    texture->DropPixels();
    EXPECT_FALSE(texture->HasPixels());
    EXPECT_EQ(texture->Pixels(), first) << "read again from the file";

    // Made from bytes in memory, with no file behind it, so dropping must leave the only copy in
    // place.
    const auto made = Engine::Texture::Create(1, 1, {1, 2, 3, 4});
    EXPECT_FALSE(made->CanDropPixels());
    made->DropPixels();
    EXPECT_EQ(made->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4})) << "nothing to read them again from";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AssetStoreTest, AnAtlasDecodedInTheBackgroundGivesTheSamePixels) {
    WritePng("CardFaces/Tiny.png");
    Write("CardFaces/Tiny-Atlas.json", R"({"texture": "Tiny.png", "sprites": [
        {"name": "L", "x": 0, "y": 0, "width": 2, "height": 2}]})");
    const auto atlas = store.LoadAtlas("CardFaces/Tiny-Atlas");
    ASSERT_NE(atlas, nullptr);
    const auto& texture = *atlas->Find("L")->GetTexture();
    // Decoded apart from the store as a reference. DecodePng takes the full file path with its
    // extension, while the load methods take a path under the root without one.
    const auto decoded = Engine::AssetStore::DecodePng(folder / "CardFaces/Tiny.png");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(texture.Pixels(), decoded->Pixels());
    // After the drop the pixels must come back the same from the file.
    texture.DropPixels();
    EXPECT_EQ(texture.Pixels(), decoded->Pixels());
}

TEST_F(AssetStoreTest, AnImageBrokenAfterItsHeaderIsLoggedWhenReadAndShowsClear) {
    WritePng("Backgrounds/Portrait/Tiny.png");
    auto bytes = Platform::Files::ReadText(folder / "Backgrounds/Portrait/Tiny.png");
    ASSERT_TRUE(bytes);
    // The header whole, the pixel data spoilt.
    const size_t data = bytes->find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // Inverts six bytes, so each surely differs from before, while the signature and the size in
    // the header stay intact.
    for (size_t i = data + 4; i < data + 10 && i < bytes->size(); ++i)
        (*bytes)[i] = static_cast<char>(~(*bytes)[i]);
    Write("Backgrounds/Portrait/Cut.png", *bytes);
    const auto texture = store.LoadTexture("Backgrounds/Portrait/Cut");
    ASSERT_NE(texture, nullptr);
    // Only the header has been read so far, and it is whole.
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(texture->PixelAt(1, 1), Engine::Color::Clear());
    // The buffer keeps its full size of 4 x 2 pixels of four bytes, so code that indexes it stays
    // within bounds.
    EXPECT_EQ(texture->Pixels().size(), 4u * 2 * 4);
    // Two reads but one error: the clear pixels are kept, and the failed decoding is not tried
    // again.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(AssetStoreTest, APrefetchedAtlasLoadsWholeAndAMissingOneIsQuiet) {
    WritePng("CardFaces/Tiny.png");
    for (const char* name : {"CardFaces/A-Atlas.json", "CardFaces/B-Atlas.json"})
        Write(
            name,
            R"({"texture": "Tiny.png", "sprites": [{"name": "L", "x": 0, "y": 0, "width": 2, "height": 2}]})");
    // None of the three prefetches is waited for, so LoadAtlas must give a whole atlas whatever
    // state they are in.
    store.PrefetchAtlas("CardFaces/A-Atlas");
    store.PrefetchAtlas("CardFaces/B-Atlas");
    // Neither this call nor the loads after it may log the missing file.
    store.PrefetchAtlas("CardFaces/Missing-Atlas");
    const auto a = store.LoadAtlas("CardFaces/A-Atlas");
    ASSERT_NE(a, nullptr);
    // An atlas that came from a prefetch is kept like any other, so a second load gives the same
    // one.
    EXPECT_EQ(store.LoadAtlas("CardFaces/A-Atlas"), a);
    EXPECT_EQ(a->Find("L")->GetTexture()->PixelAt(0, 0), (Engine::Color{1, 0, 0, 1}));
    EXPECT_NE(store.LoadAtlas("CardFaces/B-Atlas"), nullptr) << "let go, so read again";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
