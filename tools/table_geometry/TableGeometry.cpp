// Deals the four hands face up on the portrait phone (1080 × 2340, a 90 px notch, a 63 px bottom bar),
// lays each out with a sprite layout over the default footer banner's room, lets the cards glide from the
// deck to their slots and renders the table offscreen:
//
//   table_geometry --assets DIR [--set Set0] [--seed 7] [--out table-geometry.png]

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/World.h"
#include "engine/World/Camera.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"
#include "engine/World/WorldRenderer.h"
#include "platform/DeviceProfile.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"
#include "ui_toolkit/SpriteLayout/SpriteTransformHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteVerticalLayout.h"

namespace {

using Notches = Tarrow::Utilities::DeviceNotchUtility::DeviceNotchUtility;
using UiToolkit::SpriteTransformHelper;

// A character's position in these two strings is its sort order within a hand. Card names join
// rank and suit, as in "2C", and the same names are used to look up sprites in the atlas.
constexpr const char* kSuits = "CDSH";  // hand order: clubs, diamonds, spades, hearts
constexpr const char* kRanks = "23456789TJQKA";
constexpr float kOrthographicSize = 5;

// What differs between the four hands. The share sets the drawn card size: 1/4.8 of a 1080 px
// screen is 225 px, 1/6.5 about 166 px. The weight is handed to each card's layout element, and
// the turn is in degrees.
struct Seat {
    const char* name;
    bool horizontal;
    float cardWidthShare;  // of the view's width
    float weight;
    float turnZ;
};

// The orthographic size is half the view's height, so the full screen height spans 10 world units:
// 63 px of 2340 become about 0.27.
float PixelsToUnits(float pixels, int screenHeight) {
    return pixels * 2 * kOrthographicSize / screenHeight;
}

// A flat strip over the screen, `pixels` tall, with its lower edge `fromBottom` pixels above the bottom.
void Strip(Engine::World& world, const char* name, Engine::Color color, float fromBottom, float pixels,
           int width, int height) {
    auto& object = world.CreateObject(name);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // At height 2340 this is 234, which makes one sprite pixel cover one screen pixel.
    const float pixelsPerUnit = height / (2 * kOrthographicSize);
    // Both the texture and its rectangle are held to at least one pixel, so a height of zero still
    // makes a valid sprite.
    renderer.SetSprite(Engine::Sprite(name, Engine::Texture::Filled(width, std::max(1, int(pixels)), color),
                                      {0, 0, float(width), std::max(1.0f, pixels)}, pixelsPerUnit));
    renderer.SetSortingLayer(1);
    // The world origin is the middle of the screen, so the bottom edge lies at -5. A 90 px strip
    // starting 2250 px up has its middle at 2295 px, which gives about 9.81 - 5 = 4.81.
    const float centre = -kOrthographicSize + PixelsToUnits(fromBottom + pixels / 2, height);
    Engine::Transform::Of(object).SetLocalPosition({0, centre, 0});
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options = {
        {"set", "Set0"}, {"seed", "7"}, {"out", "table-geometry.png"}};
    // Arguments are read as key and value pairs. Each value replaces the default stored under the
    // key without its dashes, so "--seed 9" overwrites the "7" above, and a repeated key keeps its
    // last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            std::cerr << "table_geometry: unexpected argument '" << key << "'\n";
            return 1;
        }
        options[key.substr(2)] = argv[i + 1];
    }
    if (!options.contains("assets")) {
        std::cerr << "table_geometry: --assets DIR is required (the build's asset folder)\n";
        return 1;
    }
    unsigned seed = 7;
    try {
        // stoul throws both for text that doesn't start with a number and for one too large for
        // its type; the handler below catches either.
        seed = static_cast<unsigned>(std::stoul(options["seed"]));
    } catch (const std::exception&) {
        std::cerr << "table_geometry: --seed must be a number\n";
        return 1;
    }

    auto device = std::make_shared<Platform::DeviceProfile>();
    device->ScreenWidth = 1080;
    device->ScreenHeight = 2340;
    device->Density = 2.5f;
    // Measured from the bottom: 63 px for the navigation bar, then 2187 px of usable height up to
    // 2250, which leaves 90 px for the notch.
    device->SafeArea = {0, 63, 1080, 2187};
    // Registered before the notch and banner helpers are called, since they take no device
    // argument.
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
    const int width = device->ScreenWidth, height = device->ScreenHeight;

    Engine::AssetStore assets(options["assets"]);
    const auto atlas = assets.LoadAtlas("CardFaces/" + options["set"] + "-Atlas");
    if (!atlas) {
        std::cerr << "table_geometry: no atlas CardFaces/" << options["set"] << "-Atlas\n";
        return 1;
    }
    const auto felt = assets.LoadSprite("Backgrounds/Portrait/Background01");

    Engine::World world(std::make_unique<Engine::ManualClock>());
    auto& cameraObject = world.CreateObject("Main Camera");
    Engine::Transform::Of(cameraObject).SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(kOrthographicSize);
    camera.SetPixelSize(width, height);

    // The background is optional: without it the table is drawn on the black clear colour, whereas
    // a missing atlas ends the run.
    if (felt) {
        auto& background = world.CreateObject("Background");
        auto& renderer = background.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(felt);
        renderer.SetSortingLayer(-1);
        // Taking the larger ratio covers the view on both axes without distortion; the felt may
        // run over the edge on one of them. The smaller ratio would leave bare bands.
        const float scale = std::max(SpriteTransformHelper::WorldSizeWidth() / felt->WorldWidth(),
                                     SpriteTransformHelper::WorldSizeHeight() / felt->WorldHeight());
        Engine::Transform::Of(background).SetLocalScale({scale, scale, 1});
    }
    const float footer = float(UiToolkit::BannerHeightProvider::FooterHeight());  // the default: no ads here
    const float bottomInset = Notches::BottomNotchHeight(), topInset = Notches::TopNotchHeight();
    // The banner sits on top of the navigation bar's inset, not at the screen's edge, and South's
    // offset below adds up the same two heights.
    Strip(world, "Footer banner", {0.08f, 0.08f, 0.1f, 1}, bottomInset, footer, width, height);
    Strip(world, "Status bar", {0, 0, 0, 1}, float(height) - topInset, topInset, width, height);
    Strip(world, "Navigation bar", {0, 0, 0, 1}, 0, bottomInset, width, height);

    std::vector<std::string> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) deck.push_back({kRanks[rank], kSuits[suit]});
    // The deck is built in a fixed order first, so the seed alone decides the deal. The standard
    // fixes the generator's numbers but not how shuffle uses them, so another standard library may
    // deal the same seed differently.
    std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));

    const std::array<Seat, 4> seats = {{{"South", true, 1 / 4.8f, 0.58f, 0},
                                        {"West", false, 1 / 6.5f, 0.3f, -90},
                                        {"North", true, 1 / 6.5f, 0.42f, 0},
                                        {"East", false, 1 / 6.5f, 0.3f, 90}}};
    // This one card gives the width from which every hand's scale is worked out, so the atlas's
    // cards are expected to share one size.
    const Engine::Sprite* any = atlas->Find("2C");
    if (!any) {
        std::cerr << "table_geometry: the atlas has no 2C\n";
        return 1;
    }
    const float viewWidth = SpriteTransformHelper::WorldSizeWidth();
    const float aboveBottom = PixelsToUnits(bottomInset + footer, height);
    const float belowTop = PixelsToUnits(topInset, height);
    int placed = 0;
    for (size_t s = 0; s < seats.size(); ++s) {
        const Seat& seat = seats[s];
        // Seat s takes 13 consecutive cards: West, at index 1, gets 13 to 25. Four seats use up
        // the 52 exactly.
        std::vector<std::string> hand(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1));
        // Suit decides first and rank only within a suit, so "AC" comes before "2D".
        std::sort(hand.begin(), hand.end(), [](const std::string& a, const std::string& b) {
            const auto suitA = std::string(kSuits).find(a[1]), suitB = std::string(kSuits).find(b[1]);
            if (suitA != suitB) return suitA < suitB;
            return std::string(kRanks).find(a[0]) < std::string(kRanks).find(b[0]);
        });
        auto& handObject = world.CreateObject(seat.name);
        // Wanted width divided by the sprite's own width, in world units. The view is about 4.62
        // units wide, so South's cards come out about 0.96 wide whatever the atlas's resolution.
        const float scale = seat.cardWidthShare * viewWidth / any->WorldWidth();
        for (const std::string& name : hand) {
            const Engine::Sprite* sprite = atlas->Find(name);
            // A card missing from the atlas is skipped, not fatal; the count then stays below 52
            // and shows in the exit code.
            if (!sprite) continue;
            auto& card = world.CreateObject(name, &handObject);
            auto& transform = Engine::Transform::Of(card);
            transform.SetLocalScale({scale, scale, 1});
            transform.SetLocalEulerAngles({0, 0, seat.turnZ});
            card.AddComponent<Engine::SpriteRenderer>().SetSprite(*sprite);
            card.AddComponent<UiToolkit::SpriteLayoutElement>().SizeWeight = seat.weight;
            ++placed;
        }
        // Scene data of each hand: a row along the bottom above the banner, a row under the status bar and
        // a column at each side between them.
        if (seat.horizontal) {
            auto& layout = handObject.AddComponent<UiToolkit::SpriteHorizontalLayout>();
            layout.IsAnchoredSize = true;
            // South and West are recognised by their index in the seats array, so reordering that
            // array would swap the anchors.
            const bool south = s == 0;
            layout.AnchorSizeMin = south ? 0.02f : 0.2f;
            layout.AnchorSizeMax = south ? 0.98f : 0.8f;
            layout.Anchor = south ? 1.0f : 0.0f;
            layout.Pivot = south ? 1.0f : 0.0f;
            // South's positive offset lifts the row above the banner, and North's negative one
            // lowers it below the status bar. The constants are extra gaps in world units.
            layout.Offset = south ? aboveBottom + 0.12f : -(belowTop + 0.55f);
        } else {
            auto& layout = handObject.AddComponent<UiToolkit::SpriteVerticalLayout>();
            layout.InvertContentSize = true;  // the cards lie turned a quarter
            layout.IsAnchoredSize = true;
            layout.AnchorSizeMin = 0.36f;
            layout.AnchorSizeMax = 0.8f;
            const bool west = s == 1;
            layout.Anchor = west ? 0.0f : 1.0f;
            layout.Pivot = west ? 1.0f : 0.0f;
            // The same margin on both sides, with the sign turned so that each column moves
            // inwards.
            layout.Offset = west ? 0.08f : -0.08f;
        }
        handObject.AddComponent<UiToolkit::SpriteSorting>();
    }

    // The cards glide from the deck in the middle to their slots while the layouts' first window is open.
    for (Engine::GameObject* root : world.Roots())
        if (root->GetComponent<UiToolkit::SpriteAxisLayout>())
            for (Engine::GameObject* card : root->Children()) {
                auto& transform = Engine::Transform::Of(*card);
                transform.SetPosition({0, 0, transform.Position().z});
            }
    // The cast holds because the world was constructed with a ManualClock above; giving it another
    // clock type would make this undefined behaviour.
    auto& clock = static_cast<Engine::ManualClock&>(world.GetClock());
    // Sixty steps of 1/20 s simulate three seconds for the glide. The time doesn't depend on how
    // fast the machine runs. The clock moves before each step so that the step sees the new time.
    for (int frame = 0; frame < 60; ++frame) {
        clock.AdvanceSeconds(1.0 / 20);
        world.Step();
    }

    Engine::OffscreenRenderer renderer(width, height);
    renderer.BeginFrame(Engine::Color::Black());
    Engine::WorldRenderer::DrawSprites(world, renderer);
    renderer.EndFrame();
    if (!renderer.SavePng(options["out"])) return 1;
    std::cout << "table_geometry: " << placed << " cards in " << options["out"] << '\n';
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    // The picture is saved before this check, so an incomplete deal can still be looked at even
    // though the run reports failure.
    return placed == 52 ? 0 : 1;
}
