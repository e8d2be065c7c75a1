/*
 * Queues the draws of a frame and rasterizes them later in horizontal bands. DrawQuad turns a
 * texture into a cached premultiplied image, looks up facts about the source region, and stores a
 * draw with the box it covers opaquely. Flush replays the queue in each band, passing along the
 * covers of later draws so that hidden pixels can be skipped. It runs at EndFrame, but also before
 * a resize, a new frame or a pixel read, so the queue never outlives the surface state it was made
 * for.
 */
#include "engine/Render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <thread>

#include "platform/LogSink.h"

namespace Engine {

namespace {

// Enough bands for the busy ones (the hand at the bottom) to be shared out evenly.
constexpr int kRowsPerBand = 64;
constexpr int kMostHelpers = 7;

int HelperThreads() {
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns the resulting
    // -1 into no helpers. Four cores give 3, sixteen give 7.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMostHelpers);
}

}  // namespace

OffscreenRenderer::OffscreenRenderer(int width, int height) : workers_(HelperThreads()) {
    rasterizer_.Resize(std::max(width, 1), std::max(height, 1));
}

void OffscreenRenderer::Resize(int width, int height) {
    // Queued covers were computed for the old surface size, so they are used up before it changes.
    Flush();
    rasterizer_.Resize(std::max(width, 1), std::max(height, 1));
}

void OffscreenRenderer::BeginFrame(Color clear) {
    // Draws left by a frame that was not ended are rasterized under their own clear colour before
    // the new one replaces it.
    Flush();
    inFrame_ = true;
    clear_ = clear;
}

// Returns the cached conversion of a texture, making it on first use or when the address has been
// reused. The pointer is into images_, so it holds until EndFrame erases the entry. Null means the
// texture has no shared owner, without which its death could not be noticed.
OffscreenRenderer::Converted* OffscreenRenderer::Find(const Texture& texture) {
    auto found = images_.find(&texture);
    // A dead entry at the same address belongs to an earlier texture that was freed.
    if (found != images_.end() && !found->second.source.expired()) return &found->second;
    std::weak_ptr<const Texture> source = texture.weak_from_this();
    if (source.expired()) {
        Platform::LogSink::Instance().Error("DrawQuad: the texture is not held by a shared_ptr; not drawn");
        return nullptr;
    }
    Converted& converted = images_[&texture];
    converted.source = std::move(source);
    converted.image = std::make_shared<const PremultipliedImage>(texture);
    // The premultiplied copy is the one drawn from; a texture read from a file can read its pixels again.
    texture.DropPixels();
    // These are keyed by region alone, so values from an earlier texture at this address would be
    // taken for the new one's.
    converted.insets.clear();
    converted.uniforms.clear();
    converted.transposed.clear();
    return &converted;
}

// Packs x, y, width and height into 16 bits apiece: 1, 2, 3, 4 becomes 0x0004000300020001.
// WholeTexels rules out negatives and fractions, and the limits on right and bottom keep each part
// from spilling into the next.
std::optional<uint64_t> OffscreenRenderer::RegionKey(const Converted& converted, const RectF& source) {
    if (!converted.image->WholeTexels(source) || source.Right() >= 65536 || source.Bottom() >= 65536)
        return std::nullopt;
    return static_cast<uint64_t>(source.x) | static_cast<uint64_t>(source.y) << 16 |
           static_cast<uint64_t>(source.width) << 32 | static_cast<uint64_t>(source.height) << 48;
}

void OffscreenRenderer::DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners,
                                 Color tint, const std::optional<RectF>& clip) {
    if (!inFrame_ || tint.a <= 0 || texture.Width() <= 0 || texture.Height() <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    // Before Find: a picture that stays out of sight (a thumbnail scrolled away) is never decoded.
    if (!rasterizer_.Reaches(corners, clip)) return;
    Converted* converted = Find(texture);
    if (!converted) return;
    // The draw shares ownership of the image, so it stays valid even if the cache entry is
    // replaced or erased before the flush.
    Draw draw{converted->image, source, corners, tint, clip, std::nullopt, std::nullopt};
    int inset = -1;
    // Scanning a region's texels is done once per region and remembered. A region with fractional
    // edges gets no key, so it keeps inset -1, has no uniform texel and is drawn from the unturned
    // image.
    if (const auto key = RegionKey(*converted, source)) {
        auto [entry, added] = converted->insets.try_emplace(*key, 0);
        if (added) entry->second = converted->image->OpaqueInset(source);
        inset = entry->second;
        auto [uniform, fresh] = converted->uniforms.try_emplace(*key, std::nullopt);
        if (fresh) uniform->second = converted->image->UniformTexel(source);
        draw.uniform = uniform->second;
        if (SoftwareRasterizer::WalksColumns(source, corners)) {
            auto& turned = converted->transposed[*key];
            if (!turned)
                turned = std::make_shared<const PremultipliedImage>(converted->image->Transposed(source));
            // The same quad read from the turned copy: its corners in the copy's order.
            draw.image = turned;
            // Width and height trade places and corners 1 and 3 swap, because the copy's top-right
            // texel is the region's bottom-left. Corners 0 and 2 lie on the diagonal and stay.
            draw.source = {0, 0, source.height, source.width};
            draw.corners = {corners[0], corners[3], corners[2], corners[1]};
        }
    }
    // The inset was measured on the unturned region but fits the turned one as well, since it is
    // the same distance from all four edges.
    draw.cover = rasterizer_.OpaqueCover(draw.source, inset, draw.corners, tint, clip);
    pending_.push_back(std::move(draw));
}

void OffscreenRenderer::FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip) {
    if (!inFrame_ || color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    // A rectangle is queued without a cover, so it does not spare the draws beneath it, even when
    // its colour is opaque.
    pending_.push_back({nullptr, rect, {}, color, clip, std::nullopt, std::nullopt});
}

void OffscreenRenderer::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    Flush();
    // Frees the converted images of textures that died; without this they would stay until their
    // address was reused.
    std::erase_if(images_, [](const auto& entry) { return entry.second.source.expired(); });
}

void OffscreenRenderer::Flush() const {
    if (!clear_ && pending_.empty()) return;
    const int height = rasterizer_.Height();
    // Rounded up so the last rows get a band: 1000 rows make 16 bands, the last holding rows 960
    // to 999.
    const int bands = (height + kRowsPerBand - 1) / kRowsPerBand;
    workers_.Run(bands, [&](int band) {
        const SoftwareRasterizer::Rows rows{band * kRowsPerBand, std::min((band + 1) * kRowsPerBand, height)};
        // The opaque covers that reach into the band, in draw order: a draw is hidden by those after it.
        std::vector<SoftwareRasterizer::Box> covers;
        std::vector<size_t> coverOwners;
        for (size_t i = 0; i < pending_.size(); ++i) {
            const auto& cover = pending_[i].cover;
            // Touching edges do not count as overlap, because bottom and rows.end are exclusive.
            if (!cover || cover->bottom <= rows.first || cover->top >= rows.end) continue;
            covers.push_back(*cover);
            coverOwners.push_back(i);
        }
        if (clear_) rasterizer_.Clear(*clear_, rows, covers);
        size_t later = 0;  // the first cover drawn after the current draw
        // With covers owned by draws 2 and 5, draws 0 and 1 are tested against both, draws 2 to 4
        // against the second, and draw 5 onwards against none. A draw is thus never hidden by its
        // own cover.
        for (size_t i = 0; i < pending_.size(); ++i) {
            while (later < coverOwners.size() && coverOwners[later] <= i) ++later;
            const std::span<const SoftwareRasterizer::Box> hidden(covers.data() + later,
                                                                  covers.size() - later);
            const Draw& draw = pending_[i];
            if (draw.image)
                rasterizer_.DrawQuad(*draw.image, draw.source, draw.corners, draw.color, draw.clip, rows,
                                     hidden, draw.uniform);
            else
                rasterizer_.FillRect(draw.source, draw.color, draw.clip, rows, hidden);
        }
    });
    // Dropping the clear colour lets a flush in mid-frame be followed by more draws on top of the
    // picture, instead of wiping it.
    clear_.reset();
    pending_.clear();
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    Flush();
    const int width = rasterizer_.Width(), height = rasterizer_.Height();
    // SDL only reads the pixels through the surface it wraps around them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rasterizer_.Bytes()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // A null surface skips the write and counts as a failure, so both cases reach the same log
    // line.
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Platform::LogSink::Instance().Error("Cannot save the screenshot '" + path + "': " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    Flush();
    return rasterizer_.PixelAt(x, y);
}

}  // namespace Engine
