/*
 * Turns an SVG deck into a texture atlas with a JSON record of its sprites, or into a picture of
 * one card. Bake finds the deck file, has rsvg-convert draw the cards on several threads through
 * scratch PNG files, checks that their sizes agree, and only then packs them into a grid and
 * writes the two outputs. BakeIcon shares the drawing step but skips the size check, since it has
 * no other cards to compare with. Problems with the deck surface as CardArtError.
 */
#include "DeckBaker.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "CardArtError.h"
#include "RsvgConvert.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;
// One suit fills a row, which leaves the back alone in the fifth.
constexpr int kColumns = 13;

}  // namespace

DeckBaker::DeckBaker(fs::path source, std::string set, int width)
    : source_(std::move(source)), set_(std::move(set)), width_(width) {}

// Faces in the rules engine's deck order (clubs, diamonds, spades, hearts; 2 up to ace), then the back.
std::vector<DeckBaker::Card> DeckBaker::Cards() {
    // The first text of each pair builds the element id in the SVG, the second the sprite name:
    // queen_heart becomes QH, and the ace, 1_club, becomes AC. The back must stay last, because
    // Check treats the final image as the back.
    const std::pair<const char*, const char*> suits[] = {
        {"club", "C"}, {"diamond", "D"}, {"spade", "S"}, {"heart", "H"}};
    const std::pair<const char*, const char*> ranks[] = {
        {"2", "2"}, {"3", "3"},  {"4", "4"},    {"5", "5"},     {"6", "6"},    {"7", "7"}, {"8", "8"},
        {"9", "9"}, {"10", "T"}, {"jack", "J"}, {"queen", "Q"}, {"king", "K"}, {"1", "A"}};
    std::vector<Card> cards;
    for (const auto& [suitId, suitName] : suits)
        for (const auto& [rankId, rankName] : ranks)
            cards.push_back({std::string(rankId) + "_" + suitId, std::string(rankName) + suitName});
    cards.push_back({"back", "Back"});
    return cards;
}

fs::path DeckBaker::DeckFile() const {
    if (!fs::is_directory(source_))
        throw CardArtError("no card deck at " + source_.string() + ": install the Debian package " +
                           kPackage);
    // The first match wins and directory order is unspecified, so the folder should hold a single
    // deck file.
    for (const auto& entry : fs::directory_iterator(source_)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".svgz" || extension == ".svg")) return entry.path();
    }
    throw CardArtError("no SVG deck file in " + source_.string() + ": install the Debian package " +
                       kPackage);
}

// Each card is drawn twice: once to find the card inside its element (some decks put stray marks in an
// element, outside the card), then at the scale that makes the card itself `width` pixels wide, cropped.
SdlSurface DeckBaker::RenderCard(const fs::path& deck, const std::string& element, const fs::path& scratch,
                                 const std::string& stem) const {
    // Workers share the scratch folder, so the stem must be unique among cards drawn at the same
    // time. A failed run is reported as a missing card.
    auto render = [&](int renderWidth) {
        const fs::path out = scratch / (stem + ".png");
        if (!RsvgConvert::Run({"-i", element, "-w", std::to_string(renderWidth), "-o", out.string(),
                               deck.string()}))
            throw CardArtError(deck.string() + " has no card '" + element + "'");
        SdlSurface image = SdlSurface::LoadRgba(out);
        fs::remove(out);
        return image;
    };
    SdlSurface image = render(width_);
    const SDL_Rect bounds = image.LargestPatch();
    if (bounds.w != width_) {
        // With a width of 300 and a card that came out 250 wide, the second drawing is 360 wide,
        // which brings the card itself to about 300. The lower bound of 1 avoids dividing by zero
        // when nothing was found.
        const long long scaled = static_cast<long long>(width_) * width_ / std::max(bounds.w, 1);
        // Stops a nearly empty element from demanding a huge drawing. At 300 the limit is 4800: a
        // patch 19 wide needs 4736 and passes, one 18 wide needs 5000 and fails.
        if (scaled > 16 * width_) throw CardArtError("card '" + element + "' is a speck");
        image = render(static_cast<int>(scaled));
    }
    // The patch is measured again because the image may have been redrawn at another scale.
    return image.Crop(image.LargestPatch());
}

std::vector<SdlSurface> DeckBaker::Rasterize(const fs::path& deck, const std::vector<Card>& cards,
                                             const fs::path& scratch) const {
    // Workers draw their card numbers from this counter. Each number is handed out once, and a
    // worker writes only to that slot of images and errors, so no lock is needed and results keep
    // the card order.
    std::atomic<size_t> next = 0;
    std::vector<SdlSurface> images(cards.size());
    std::vector<std::string> errors(cards.size());
    auto work = [&] {
        for (size_t i; (i = next++) < cards.size();) {
            try {
                images[i] = RenderCard(deck, cards[i].element, scratch, cards[i].name);
            } catch (const CardArtError& e) {
                // An exception that leaves a thread's function ends the process, so the message is
                // kept and thrown again after the join.
                errors[i] = e.what();
            }
        }
    };
    // hardware_concurrency may report 0, and half of 1 is 0 as well; the clamp still gives one
    // worker.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // All workers must finish before errors and images are read, and before the locals they refer
    // to go away.
    for (auto& thread : pool) thread.join();
    for (const auto& message : errors)
        if (!message.empty()) throw CardArtError(message);
    return images;
}

// Every face must be one card of the deck's shape; a stray drawing joined to a card shows here.
void DeckBaker::Check(const fs::path& deck, const std::vector<Card>& cards,
                      const std::vector<SdlSurface>& images) const {
    std::vector<int> heights;
    // Stops one short of the end to leave out the back, which has its own looser check.
    for (size_t i = 0; i + 1 < images.size(); ++i) heights.push_back(images[i].Get()->h);
    std::vector<int> sorted = heights;
    // Sorts a copy, since heights has to keep the card order for the error message. A median is
    // not pulled along by a single bad card.
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const int median = sorted[sorted.size() / 2];
    auto size = [](const SDL_Surface* s) { return std::to_string(s->w) + " x " + std::to_string(s->h); };
    for (size_t i = 0; i < heights.size(); ++i)
        if (std::abs(heights[i] - median) > median / 50 || std::abs(images[i].Get()->w - width_) > 2)
            throw CardArtError(deck.string() + ": card '" + cards[i].element + "' renders at " +
                               size(images[i].Get()) + ", unlike the deck's " + std::to_string(width_) +
                               " x " + std::to_string(median));
    const SDL_Surface* back = images.back().Get();
    // The back may have another shape than the faces, up to twice their height, but must match the
    // width.
    if (back->h > 2 * median || std::abs(back->w - width_) > 2)
        throw CardArtError(deck.string() + ": the back renders at " + size(back));
}

void DeckBaker::Bake(const fs::path& outDir) const {
    const fs::path deck = DeckFile();
    const std::vector<Card> cards = Cards();
    // The set name keeps bakes of different sets into one folder from deleting each other's
    // scratch files.
    const fs::path scratch = outDir / (".card_art-" + set_);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::vector<SdlSurface> images = Rasterize(deck, cards, scratch);
    fs::remove_all(scratch);
    Check(deck, cards, images);

    int tallest = 0;
    for (const SdlSurface& image : images) tallest = std::max(tallest, image.Get()->h);
    // The extra 2 covers the width that Check tolerates: at 300 a card may be 302 wide, and a cell
    // of 304 still leaves the padding free.
    const int cellWidth = width_ + 2 + kPadding, cellHeight = tallest + kPadding;
    // Rounds up, so 53 images need (53 + 12) / 13 = 5 rows.
    const int rows = static_cast<int>((images.size() + kColumns - 1) / kColumns);
    SdlSurface atlas = SdlSurface::Blank(kColumns * cellWidth, rows * cellHeight);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (size_t i = 0; i < images.size(); ++i) {
        SDL_Surface* image = images[i].Get();
        // Copies colour and alpha unchanged; blending would mix soft card edges with the blank
        // atlas.
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
        // Image 15 goes to column 2 of row 1. The record keeps the card's own size, not that of
        // the cell.
        SDL_Rect place{static_cast<int>(i % kColumns) * cellWidth,
                       static_cast<int>(i / kColumns) * cellHeight, image->w, image->h};
        SDL_BlitSurface(image, nullptr, atlas.Get(), &place);
        sprites.push_back({{"name", cards[i].name},
                           {"x", place.x},
                           {"y", place.y},
                           {"width", image->w},
                           {"height", image->h},
                           {"pivotX", 0.5},
                           {"pivotY", 0.5}});
    }
    fs::create_directories(outDir);
    const std::string stem = set_ + "-Atlas";
    const fs::path png = outDir / (stem + ".png");
    const fs::path json = outDir / (stem + ".json");
    atlas.SavePng(png);
    const nlohmann::ordered_json record = {{"texture", stem + ".png"},
                                           {"pixelsPerUnit", kPixelsPerUnit},
                                           {"source", source_.filename().string()},
                                           {"sprites", sprites}};
    // The temporary stream is closed at the end of this statement, before the file is looked for.
    std::ofstream(json) << record.dump(1) << '\n';
    if (!fs::exists(json)) throw CardArtError("cannot write " + json.string());
}

void DeckBaker::BakeIcon(const std::string& card, const fs::path& out) const {
    const fs::path deck = DeckFile();
    const fs::path scratch = out.parent_path() / (".card_art-icon-" + set_);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    try {
        const SdlSurface image = RenderCard(deck, card, scratch, "icon");
        fs::remove_all(scratch);
        image.SavePng(out);
    } catch (...) {
        // Clears the scratch folder whatever was thrown, then passes the same exception on.
        fs::remove_all(scratch);
        throw;
    }
}
