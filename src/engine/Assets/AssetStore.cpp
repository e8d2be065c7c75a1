/*
 * Turns asset paths into files under the root and decodes them into textures, sprites, atlases and
 * text, or runs a registered builder to make an object. A path passes IsSafePath in FileFor before
 * any file is touched. Image sizes are read from headers and checked against the limit first, then
 * pixels are decoded, for files often later through a source the texture holds. Loaded textures,
 * loaded atlases and prefetched atlases sit in separate maps under the path without extension;
 * failures are not stored, so a later call tries again.
 */
#include "engine/Assets/AssetStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Assets/JpegHeader.h"
#include "engine/Assets/PngHeader.h"
#include "engine/Guard.h"
#include "engine/World.h"
#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/LogSink.h"

namespace Engine {

namespace {

void LogError(const std::string& text) {
    Platform::LogSink::Instance().Error(text);
}

// "CardFaces/Set0-Atlas" gives "Set0-Atlas"; a path without a slash comes back whole.
std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Whether a declared size is one the store takes; logged when it is not.
bool SizeTaken(uint32_t width, uint32_t height, const std::string& what) {
    // Compared as unsigned, so a declared side beyond the range of int is refused here, before
    // callers narrow it.
    constexpr auto kLimit = static_cast<uint32_t>(AssetStore::MaxImageSide);
    if (width != 0 && height != 0 && width <= kLimit && height <= kLimit) return true;
    LogError("Image " + what + " refused: " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels, the limit is " + std::to_string(AssetStore::MaxImageSide) + " a side");
    return false;
}

// Takes the surface; an RGBA texture of its pixels, null (logged) when it cannot be converted or holds
// no pixels, or more than the store's limit a side.
std::shared_ptr<Texture> ToTexture(SDL_Surface* loaded, const std::string& what) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the returns below have only the converted surface to
    // release.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("Cannot convert the image " + what + ": " + SDL_GetError());
        return nullptr;
    }
    const int width = rgba->w, height = rgba->h;
    if (width <= 0 || height <= 0 || width > AssetStore::MaxImageSide || height > AssetStore::MaxImageSide ||
        !rgba->pixels) {
        SDL_FreeSurface(rgba);
        LogError("Image " + what + " refused: it decoded to " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels");
        return nullptr;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    SDL_LockSurface(rgba);
    // Row by row, because a surface's pitch may exceed its pixels: a row 3 pixels wide holds 12
    // bytes but may be padded, while the texture's rows are packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Texture::Create(width, height, std::move(pixels));
}

}  // namespace

AssetStore::AssetStore(std::string root) : root_(std::move(root)) {}

bool AssetStore::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // An embedded NUL would end the name early once it is passed on as a C string, so the file
    // opened would differ from the path checked.
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The "<=" gives a trailing slash its empty last part: for "a/" the second pass starts at 2,
    // the path's size, finds an empty part and refuses it.
    while (start <= path.size()) {
        // A last part has no slash after it; min turns npos into the path's end.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// An unsafe path is logged, a file that does not exist is not; both answer none. The extension is
// added after the check, so callers pass paths without one.
std::optional<std::string> AssetStore::FileFor(std::string_view path, std::string_view extension) const {
    if (!IsSafePath(path)) {
        LogError("Asset path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::string file = Platform::Files::Join(root_, path);
    file += extension;
    if (!Platform::Files::Exists(file)) return std::nullopt;
    return file;
}

namespace {

// Straight into the texture's own buffer: no decoded surface and converted copy on the way, which for
// the face atlas were 32 MB each and a third of its decoding time. Finishes the reading `begun` opened
// (libpng's own readers refuse a stream that ends early); empty (logged) when it cannot.
std::vector<uint8_t> FinishPng(png_image& image, bool begun, const std::string& what, int* width, int* height) {
    std::vector<uint8_t> pixels;
    if (begun) {
        // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format: with RGBA, a
        // 2 x 3 image takes 24 bytes.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means packed rows, the layout the texture expects.
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            if (width) *width = static_cast<int>(image.width);
            if (height) *height = static_cast<int>(image.height);
            return pixels;
        }
    }
    // Reached both when the opening failed and when the reading did; either way libpng left its
    // reason in the message.
    LogError("Cannot read the image " + what + ": " + image.message);
    png_image_free(&image);
    return {};
}

std::vector<uint8_t> DecodePixels(const std::string& file, int* width = nullptr, int* height = nullptr) {
    // libpng requires the structure zeroed and its version set before a read begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return FinishPng(image, png_image_begin_read_from_file(&image, file.c_str()), "'" + file + "'", width, height);
}

// The size from the file's header alone, checked against the store's limit before anything is
// allocated for the pixels; none (logged) for a file that is no PNG or is too large.
std::optional<std::pair<int, int>> PngSize(const std::string& file) {
    std::vector<uint8_t> start(64);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
    // A short file leaves fewer than 64 bytes and one that cannot be opened leaves none; trimming
    // keeps the unread zeros out of the header check.
    start.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    const auto header = PngHeader::Read(start);
    if (!header) {
        LogError("Cannot read the image '" + file + "': not a PNG file");
        return std::nullopt;
    }
    if (!SizeTaken(header->Width, header->Height, "'" + file + "'")) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng opens the file again to confirm that it accepts it, beyond the signature and first
    // chunk seen so far; no pixels are decoded.
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        LogError("Cannot read the image '" + file + "': " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    const std::pair<int, int> size{static_cast<int>(image.width), static_cast<int>(image.height)};
    png_image_free(&image);
    return size;
}

// A texture of the file's size whose pixels are decoded when first read; with `background`, the first
// decoding starts at once on another thread.
std::shared_ptr<Texture> PngTexture(const std::string& file, bool background) {
    const auto size = PngSize(file);
    if (!size) return nullptr;
    // Captures only the file name, so it can decode again whenever pixels are needed anew, as long
    // as the file is still there.
    Texture::PixelSource source = [file] { return DecodePixels(file); };
    Texture::PixelSource first;
    if (background) {
        // The future is shared because it cannot be copied, and a lambda holding it directly could
        // not be either. A future from std::async waits for its thread when destroyed, so dropping
        // the last holder early may block until decoding ends.
        auto pending = std::make_shared<std::future<std::vector<uint8_t>>>(
            std::async(std::launch::async, [file] { return DecodePixels(file); }));
        // A future yields its result once, so this serves the first decoding only; later ones go
        // through `source`.
        first = [pending] { return pending->get(); };
    }
    return Texture::FromSource(size->first, size->second, std::move(source), std::move(first));
}

}  // namespace

std::shared_ptr<Texture> AssetStore::DecodePng(const std::string& file) {
    // Run for its checks alone; the size used below is the one reported by the decoding itself.
    if (!PngSize(file)) return nullptr;
    int width = 0, height = 0;
    auto pixels = DecodePixels(file, &width, &height);
    if (pixels.empty()) return nullptr;
    return Texture::Create(width, height, std::move(pixels));
}

std::shared_ptr<Texture> AssetStore::DecodeImage(std::span<const uint8_t> bytes) {
    // SDL takes the length as an int, so a larger buffer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        LogError("Cannot decode an image of " + std::to_string(bytes.size()) + " bytes");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        LogError(std::string("Cannot read the image in memory: ") + SDL_GetError());
        return nullptr;
    }
    // Only the two formats outside content may come in; other decoders never see it.
    const bool png = IMG_isPNG(source);
    if (!png && !IMG_isJPG(source)) {
        SDL_RWclose(source);
        LogError("Cannot decode the image in memory: neither PNG nor JPEG");
        return nullptr;
    }
    // The decoders allocate the whole declared size before reading a pixel: a few bytes may ask for
    // gigabytes.
    std::optional<std::pair<uint32_t, uint32_t>> size;
    if (png) {
        if (const auto header = PngHeader::Read(bytes)) size.emplace(header->Width, header->Height);
    } else if (const auto header = JpegHeader::Read(bytes)) {
        size.emplace(header->Width, header->Height);
    }
    if (!size || !SizeTaken(size->first, size->second, "in memory")) {
        SDL_RWclose(source);
        // SizeTaken has already logged a refused size; only an unreadable one still needs its
        // message.
        if (!size) LogError("Cannot decode the image in memory: its size cannot be read");
        return nullptr;
    }
    if (png) {
        // SDL_image's PNG reader ignores a short read and loops on the stale bytes of a truncated chunk.
        SDL_RWclose(source);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        int width = 0, height = 0;
        auto pixels = FinishPng(image, png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()),
                                "in memory", &width, &height);
        if (pixels.empty()) return nullptr;
        return Texture::Create(width, height, std::move(pixels));
    }
    // The 1 hands the stream to SDL_image, which closes it on failure too, so no close follows.
    SDL_Surface* loaded = IMG_Load_RW(source, 1);
    if (!loaded) {
        LogError(std::string("Cannot decode the image in memory: ") + IMG_GetError());
        return nullptr;
    }
    return ToTexture(loaded, "in memory");
}

std::shared_ptr<const Texture> AssetStore::LoadTexture(std::string_view path) {
    // A hit returns the same shared texture without touching the disk.
    if (auto found = textures_.find(std::string(path)); found != textures_.end()) return found->second;
    const auto file = FileFor(path, ".png");
    if (!file) return nullptr;
    std::shared_ptr<const Texture> texture = PngTexture(*file, false);
    if (texture) textures_[std::string(path)] = texture;
    return texture;
}

std::optional<Sprite> AssetStore::LoadSprite(std::string_view path, float pixelsPerUnit, Vector2 pivot) {
    auto texture = LoadTexture(path);
    if (!texture) return std::nullopt;
    // A sprite shares the stored texture, so loading several sprites from one path reads the
    // header once.
    return Sprite::FromTexture(LastPart(path), std::move(texture), pixelsPerUnit, pivot);
}

std::shared_ptr<const SpriteAtlas> AssetStore::LoadAtlas(std::string_view path) {
    if (auto found = atlases_.find(std::string(path)); found != atlases_.end()) return found->second;
    std::shared_ptr<const SpriteAtlas> atlas;
    // Taken before the clear below; the local pointer keeps the atlas alive through it.
    if (auto found = prefetched_.find(std::string(path)); found != prefetched_.end()) atlas = found->second;
    // Reached only for a path not yet in atlases_: a repeated request returns above and leaves the
    // prefetched atlases waiting.
    prefetched_.clear();
    if (!atlas) atlas = ReadAtlas(path);
    if (atlas) atlases_[std::string(path)] = atlas;
    return atlas;
}

void AssetStore::PrefetchAtlas(std::string_view path) {
    // A path already loaded or waiting is left alone, so repeated calls start no second decoding.
    if (atlases_.contains(std::string(path)) || prefetched_.contains(std::string(path))) return;
    if (auto atlas = ReadAtlas(path)) prefetched_[std::string(path)] = std::move(atlas);
}

// Stores nothing itself: LoadAtlas and PrefetchAtlas each put the result in their own map. Missing
// keys, wrong types and the checks below all throw into one handler, so a single bad entry refuses
// the whole atlas.
std::shared_ptr<const SpriteAtlas> AssetStore::ReadAtlas(std::string_view path) const {
    const auto file = FileFor(path, ".json");
    if (!file) return nullptr;
    const auto text = Platform::Files::ReadText(*file);
    if (!text) return nullptr;
    try {
        const auto json = Platform::JsonText::Parse(*text);
        const std::string textureName = json.at("texture").get<std::string>();
        // The name comes from the file's content, so it is checked like a path and may not contain
        // a slash, which keeps the texture in the atlas's folder.
        if (!IsSafePath(textureName) || textureName.find('/') != std::string::npos)
            throw std::runtime_error("texture '" + textureName + "' is not a file beside the atlas");
        // Keeps the slash: "root/CardFaces/Set0-Atlas.json" gives "root/CardFaces/".
        const std::string folder = file->substr(0, file->rfind('/') + 1);
        // Faces show in the table's first frames: their decoding goes on beside the scene's building.
        std::shared_ptr<const Texture> texture = PngTexture(folder + textureName, true);
        if (!texture) return nullptr;
        const float pixelsPerUnit = json.value("pixelsPerUnit", 100.0f);
        // Written as a negated ">" so that NaN, which fails every comparison, is refused along
        // with zero and negatives.
        if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
            throw std::runtime_error("pixelsPerUnit must be positive");
        std::vector<Sprite> sprites;
        for (const auto& entry : json.at("sprites")) {
            const RectF rect{entry.at("x").get<float>(), entry.at("y").get<float>(),
                             entry.at("width").get<float>(), entry.at("height").get<float>()};
            // Checked against the size from the PNG's header, so no pixels are awaited. On a
            // texture 512 wide, a sprite at x 300 with width 300 ends at 600 and is refused.
            if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
                rect.Right() > texture->Width() || rect.Bottom() > texture->Height())
                throw std::runtime_error("sprite '" + entry.at("name").get<std::string>() +
                                         "' lies outside its texture");
            // Each sprite holds the texture, which therefore outlives the atlas while a sprite
            // remains.
            sprites.emplace_back(entry.at("name").get<std::string>(), texture, rect, pixelsPerUnit,
                                 Vector2{entry.value("pivotX", 0.5f), entry.value("pivotY", 0.5f)});
        }
        return std::make_shared<const SpriteAtlas>(LastPart(path), std::move(sprites));
    } catch (const std::exception& e) {
        LogError("Malformed sprite atlas '" + *file + "': " + e.what());
        return nullptr;
    }
}

// Not kept: each call reads the file again.
std::optional<std::string> AssetStore::LoadText(std::string_view path) {
    const auto file = FileFor(path, ".txt");
    if (!file) return std::nullopt;
    return Platform::Files::ReadText(*file);
}

// One path may name both a texture and an atlas, and both go. Erasing a path that is not there
// does nothing.
void AssetStore::Unload(std::string_view path) {
    textures_.erase(std::string(path));
    atlases_.erase(std::string(path));
    prefetched_.erase(std::string(path));
}

void AssetStore::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    templates_[std::move(path)] = std::move(builder);
}

bool AssetStore::HasTemplate(std::string_view path) const {
    return templates_.contains(std::string(path));
}

GameObject* AssetStore::Instantiate(std::string_view path, World& world, GameObject* parent) const {
    const auto found = templates_.find(std::string(path));
    if (found == templates_.end()) return nullptr;
    GameObject& instance = world.CreateObject(LastPart(path), parent);
    // The object exists before its builder runs, so when the guard reports failure the half-filled
    // instance is destroyed and the caller sees null.
    if (!Guard::Run("Instantiate", instance.Name(), [&] { found->second(instance); })) {
        world.Destroy(instance);
        return nullptr;
    }
    return &instance;
}

}  // namespace Engine
