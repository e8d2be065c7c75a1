// Build-time baking of the card art:
//
//   card_art deck --source DIR --set NAME --out DIR [--width PIXELS]
//       rasterizes the SVG deck in DIR (one of /usr/share/carddecks/svg-*) with rsvg-convert into
//       NAME-Atlas.png and NAME-Atlas.json: 52 faces named rank then suit ("2C" .. "AS", "TH") and "Back".
//   card_art felt --svg TEMPLATE --color RRGGBB --width W --height H --out FILE.png
//       our felt background: the template with its colour filled in, rasterized the same way.
//
// Exits non-zero with a message naming the missing package when a deck or rsvg-convert is not there.

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* kDeckPackage = "kdegames-card-data-kf5";
constexpr const char* kRsvgPackage = "librsvg2-bin";
// One world unit is this many atlas pixels: a 300-pixel card is 1.25 units wide.
constexpr float kPixelsPerUnit = 240;
constexpr int kPadding = 2;

struct Failure {
    std::string message;
};

std::map<std::string, std::string> ParseOptions(int argc, char** argv, int first) {
    std::map<std::string, std::string> options;
    for (int i = first; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0) throw Failure{"unexpected argument '" + key + "'"};
        options[key.substr(2)] = argv[i + 1];
    }
    if ((argc - first) % 2 != 0) throw Failure{std::string("option '") + argv[argc - 1] + "' has no value"};
    return options;
}

std::string Require(const std::map<std::string, std::string>& options, const std::string& key) {
    auto found = options.find(key);
    if (found == options.end() || found->second.empty()) throw Failure{"--" + key + " is required"};
    return found->second;
}

int ToInt(const std::string& text, const std::string& what) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size() && value > 0 && value <= 8192) return value;
    } catch (const std::exception&) {
    }
    throw Failure{what + " must be a whole number of pixels from 1 to 8192, not '" + text + "'"};
}

// Runs rsvg-convert without a shell; true when it wrote the file.
bool Rsvg(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"rsvg-convert"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0)
        throw Failure{std::string("cannot run rsvg-convert: install the Debian package ") + kRsvgPackage};
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw Failure{std::string("cannot run rsvg-convert: install the Debian package ") + kRsvgPackage};
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Surface {
    SDL_Surface* surface = nullptr;
    Surface() = default;
    explicit Surface(SDL_Surface* s) : surface(s) {}
    Surface(Surface&& other) noexcept : surface(std::exchange(other.surface, nullptr)) {}
    Surface& operator=(Surface&& other) noexcept {
        std::swap(surface, other.surface);
        return *this;
    }
    ~Surface() {
        if (surface) SDL_FreeSurface(surface);
    }
};

Surface LoadRgba(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded.surface) throw Failure{"cannot read " + file.string() + ": " + IMG_GetError()};
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba.surface) throw Failure{"cannot convert " + file.string() + ": " + SDL_GetError()};
    return rgba;
}

// The bounding box of the largest connected patch of visible pixels: the card itself. Some decks put stray
// marks inside a card's element (outside the card), which would otherwise widen the picture.
SDL_Rect CardBounds(SDL_Surface* image) {
    const int w = image->w, h = image->h;
    auto visible = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(image->pixels) + static_cast<size_t>(y) * image->pitch;
        return row[x * 4 + 3] > 16;
    };
    std::vector<int> label(static_cast<size_t>(w) * h, 0);
    std::vector<int> stack;
    SDL_Rect best{0, 0, w, h};
    size_t bestCount = 0;
    int next = 0;
    for (int start = 0; start < w * h; ++start) {
        if (label[start] || !visible(start % w, start / w)) continue;
        ++next;
        size_t count = 0;
        int left = w, top = h, right = -1, bottom = -1;
        stack.assign(1, start);
        label[start] = next;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int n = ny * w + nx;
                if (!label[n] && visible(nx, ny)) {
                    label[n] = next;
                    stack.push_back(n);
                }
            }
        }
        if (count > bestCount) {
            bestCount = count;
            best = {left, top, right - left + 1, bottom - top + 1};
        }
    }
    return best;
}

Surface Crop(SDL_Surface* image, const SDL_Rect& rect) {
    Surface cropped(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!cropped.surface) throw Failure{std::string("cannot crop: ") + SDL_GetError()};
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    SDL_Rect source = rect;
    SDL_BlitSurface(image, &source, cropped.surface, nullptr);
    return cropped;
}

struct Card {
    std::string element;  // id in the deck's SVG
    std::string name;     // sprite name
};

// Faces in the rules engine's deck order (clubs, diamonds, spades, hearts; 2 up to ace), then the back.
std::vector<Card> DeckCards() {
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

fs::path FindDeckFile(const fs::path& source) {
    if (!fs::is_directory(source))
        throw Failure{"no card deck at " + source.string() + ": install the Debian package " + kDeckPackage};
    for (const auto& entry : fs::directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".svgz" || extension == ".svg")) return entry.path();
    }
    throw Failure{"no SVG deck file in " + source.string() + ": install the Debian package " + kDeckPackage};
}

// Each card is drawn twice: once to find the card inside its element, then at the scale that makes the
// card itself `width` pixels wide, cropped to it.
std::vector<Surface> RasterizeAll(const fs::path& deck, const std::vector<Card>& cards, int width,
                                  const fs::path& scratch) {
    std::atomic<size_t> next = 0;
    std::vector<Surface> images(cards.size());
    std::vector<std::string> errors(cards.size());
    auto render = [&](size_t i, int renderWidth) {
        const fs::path out = scratch / (cards[i].name + ".png");
        if (!Rsvg({"-i", cards[i].element, "-w", std::to_string(renderWidth), "-o", out.string(),
                   deck.string()}))
            throw Failure{deck.string() + " has no card '" + cards[i].element + "'"};
        Surface image = LoadRgba(out);
        fs::remove(out);
        return image;
    };
    auto work = [&] {
        for (size_t i; (i = next++) < cards.size();) {
            try {
                Surface first = render(i, width);
                const SDL_Rect bounds = CardBounds(first.surface);
                Surface image = std::move(first);
                if (bounds.w != width) {
                    const long long scaled = static_cast<long long>(width) * width / std::max(bounds.w, 1);
                    if (scaled > 16 * width) throw Failure{"card '" + cards[i].element + "' is a speck"};
                    image = render(i, static_cast<int>(scaled));
                }
                images[i] = Crop(image.surface, CardBounds(image.surface));
            } catch (const Failure& f) {
                errors[i] = f.message;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    for (const auto& message : errors)
        if (!message.empty()) throw Failure{message};
    return images;
}

void BakeDeck(const std::map<std::string, std::string>& options) {
    const fs::path source = Require(options, "source");
    const std::string set = Require(options, "set");
    const fs::path outDir = Require(options, "out");
    const int width = options.contains("width") ? ToInt(options.at("width"), "--width") : 300;
    const fs::path deck = FindDeckFile(source);
    const std::vector<Card> cards = DeckCards();
    const fs::path scratch = outDir / (".card_art-" + set);
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    std::vector<Surface> images = RasterizeAll(deck, cards, width, scratch);
    fs::remove_all(scratch);

    // Every face must be one card of the deck's shape; a stray drawing inside an element shows here.
    std::vector<int> heights;
    for (size_t i = 0; i + 1 < images.size(); ++i) heights.push_back(images[i].surface->h);
    std::vector<int> sorted = heights;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const int median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < heights.size(); ++i)
        if (std::abs(heights[i] - median) > median / 50 || std::abs(images[i].surface->w - width) > 2)
            throw Failure{deck.string() + ": card '" + cards[i].element + "' renders at " +
                          std::to_string(images[i].surface->w) + " x " + std::to_string(heights[i]) +
                          ", unlike the deck's " + std::to_string(width) + " x " + std::to_string(median)};
    const SDL_Surface* back = images.back().surface;
    if (back->h > 2 * median || std::abs(back->w - width) > 2)
        throw Failure{deck.string() + ": the back renders at " + std::to_string(back->w) + " x " +
                      std::to_string(back->h)};

    const int columns = 13;
    int tallest = 0;
    for (const Surface& image : images) tallest = std::max(tallest, image.surface->h);
    const int cellWidth = width + 2 + kPadding, cellHeight = tallest + kPadding;
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    Surface atlas(SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, rows * cellHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    if (!atlas.surface) throw Failure{std::string("cannot make the atlas surface: ") + SDL_GetError()};
    SDL_FillRect(atlas.surface, nullptr, 0);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (size_t i = 0; i < images.size(); ++i) {
        SDL_Surface* image = images[i].surface;
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
        SDL_Rect place{static_cast<int>(i % columns) * cellWidth, static_cast<int>(i / columns) * cellHeight,
                       image->w, image->h};
        SDL_BlitSurface(image, nullptr, atlas.surface, &place);
        sprites.push_back({{"name", cards[i].name},
                           {"x", place.x},
                           {"y", place.y},
                           {"width", image->w},
                           {"height", image->h},
                           {"pivotX", 0.5},
                           {"pivotY", 0.5}});
    }
    fs::create_directories(outDir);
    const std::string stem = set + "-Atlas";
    const fs::path png = outDir / (stem + ".png");
    const fs::path json = outDir / (stem + ".json");
    if (IMG_SavePNG(atlas.surface, png.c_str()) != 0)
        throw Failure{"cannot write " + png.string() + ": " + IMG_GetError()};
    nlohmann::ordered_json record = {{"texture", stem + ".png"},
                                     {"pixelsPerUnit", kPixelsPerUnit},
                                     {"source", source.filename().string()},
                                     {"sprites", sprites}};
    std::ofstream(json) << record.dump(1) << '\n';
    if (!fs::exists(json)) throw Failure{"cannot write " + json.string()};
}

struct Rgb {
    int r, g, b;
};

Rgb ParseColor(const std::string& text) {
    const auto bad = [&] { return Failure{"--color must be six hex digits RRGGBB, not '" + text + "'"}; };
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw bad();
    try {
        const unsigned long value = std::stoul(text, nullptr, 16);
        return {static_cast<int>(value >> 16 & 255), static_cast<int>(value >> 8 & 255),
                static_cast<int>(value & 255)};
    } catch (const std::exception&) {
        throw bad();
    }
}

std::string Hex(Rgb c, float factor) {
    char text[8];
    auto scale = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5f), 0, 255); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", scale(c.r), scale(c.g), scale(c.b));
    return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

void BakeFelt(const std::map<std::string, std::string>& options) {
    const fs::path templateFile = Require(options, "svg");
    const Rgb color = ParseColor(Require(options, "color"));
    const int width = ToInt(Require(options, "width"), "--width");
    const int height = ToInt(Require(options, "height"), "--height");
    const fs::path out = Require(options, "out");
    std::ifstream in(templateFile);
    if (!in) throw Failure{"cannot read " + templateFile.string()};
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string svg = buffer.str();
    ReplaceAll(svg, "@WIDTH@", std::to_string(width));
    ReplaceAll(svg, "@HEIGHT@", std::to_string(height));
    ReplaceAll(svg, "@COLOR@", Hex(color, 1.0f));
    ReplaceAll(svg, "@LIGHT@", Hex(color, 1.25f));
    ReplaceAll(svg, "@DARK@", Hex(color, 0.55f));
    fs::create_directories(out.parent_path());
    const fs::path filled = out.string() + ".svg";
    std::ofstream(filled) << svg;
    const bool ok = Rsvg(
        {"-w", std::to_string(width), "-h", std::to_string(height), "-o", out.string(), filled.string()});
    fs::remove(filled);
    if (!ok) throw Failure{"rsvg-convert could not draw " + templateFile.string()};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw Failure{"usage: card_art deck|felt --option value ..."};
        const std::string command = argv[1];
        const auto options = ParseOptions(argc, argv, 2);
        if (command == "deck")
            BakeDeck(options);
        else if (command == "felt")
            BakeFelt(options);
        else
            throw Failure{"unknown command '" + command + "'"};
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "card_art: " << failure.message << '\n';
    } catch (const std::exception& e) {
        std::cerr << "card_art: " << e.what() << '\n';
    }
    return 1;
}
