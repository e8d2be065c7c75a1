/*
 * Draws textured quads and plain rectangles on an SDL_Renderer that SetSdlRenderer hands over and
 * this class then owns. Drawing works only between BeginFrame and EndFrame; with no renderer,
 * BeginFrame leaves the frame closed and the draws return early. DrawQuad gets its SDL texture
 * from Find, which keeps one upload per texture and remakes it when the window's scale asks for
 * another level. The clip is state of the SDL renderer, so each draw sets its own. EndFrame
 * presents first and then drops the uploads whose textures are gone.
 */
#include "engine/Render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Render/MipLevel.h"
#include "platform/LogSink.h"

namespace Engine {

namespace {

SDL_Color ToSdl(Color color) {
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

}  // namespace

void SdlRenderer::SdlTextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderer::~SdlRenderer() {
    // Done in the body because the members are destroyed after it, which would free the uploads
    // once their renderer was already gone.
    SetSdlRenderer(nullptr);
}

void SdlRenderer::SetSdlRenderer(SDL_Renderer* renderer) {
    DropUploads();  // textures die before their renderer
    // The old renderer is destroyed before the new one is stored, so the one passed in must not be
    // the one already held.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = renderer;
    // SDL's default for fills is no blending, which would make a translucent FillRect overwrite
    // what lies beneath.
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DropUploads() {
    uploads_.clear();
}

int SdlRenderer::DetailLevel() const {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // Halved art drawn at a little above its size reads cleaner than full art sampled at half of it.
    int level = 0;
    // Each halving of the art doubles the scale left to cover. At 0.5 one step reaches 1.0 and
    // gives level 1; at 0.3 the steps 0.6 and 1.2 give level 2. The smaller axis decides, and a
    // scale of zero keeps the full art.
    for (float scale = std::min(scaleX, scaleY); scale > 0 && scale <= 0.75f && level < kMostLevels;
         scale *= 2)
        ++level;
    return level;
}

// The result belongs to uploads_ and lasts until its entry is replaced or erased. Null means there
// is nothing to draw with, and the reason has been logged.
SDL_Texture* SdlRenderer::Find(const Texture& texture) {
    const int level = DetailLevel();
    auto found = uploads_.find(&texture);
    // A dead entry at the same address belongs to an earlier texture that was freed.
    if (found != uploads_.end() && !found->second.source.expired() && found->second.level == level)
        return found->second.texture.get();
    // The weak pointer is how an upload learns that its texture died, so a texture without a
    // shared owner cannot be cached.
    std::weak_ptr<const Texture> source = texture.weak_from_this();
    if (source.expired()) {
        Platform::LogSink::Instance().Error("DrawQuad: the texture is not held by a shared_ptr; not drawn");
        return nullptr;
    }
    MipLevel image = MipLevel::Of(texture, level);
    // SDL refuses a texture with a zero side, hence the minimum of 1. RGBA32 means r, g, b, a in
    // byte order on any machine.
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          std::max(image.Width(), 1), std::max(image.Height(), 1));
    if (!made) {
        Platform::LogSink::Instance().Error("DrawQuad: cannot upload a " + std::to_string(image.Width()) +
                                            " x " + std::to_string(image.Height()) +
                                            " texture: " + SDL_GetError());
        return nullptr;
    }
    if (image.Width() > 0 && image.Height() > 0)
        SDL_UpdateTexture(made, nullptr, image.Pixels().data(), image.Width() * 4);
    // The window's copy is the one kept; a texture read from a file can read its pixels again.
    texture.DropPixels();
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // The slot may still hold a dead texture's upload or one of another level; the reset below
    // frees it. A failed creation returns earlier and leaves that entry as it was.
    Upload& upload = uploads_[&texture];
    upload.source = std::move(source);
    upload.texture.reset(made);
    upload.level = level;
    return made;
}

void SdlRenderer::ApplyClip(const std::optional<RectF>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outwards so that a partly covered pixel stays visible: x 10.4 with width 5.2
    // ends at 15.6 and gives pixels 10 to 15.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const int right = static_cast<int>(std::ceil(clip->Right()));
    const int bottom = static_cast<int>(std::ceil(clip->Bottom()));
    // An empty SDL clip rect means "no clip"; an empty clip here means nothing shows.
    const SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    inFrame_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners,
                           Color tint, const std::optional<RectF>& clip) {
    // The size test also guards the divisions below.
    if (!inFrame_ || tint.a <= 0 || texture.Width() <= 0 || texture.Height() <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    SDL_Texture* sdlTexture = Find(texture);
    if (!sdlTexture) return;
    // Coordinates are fractions of the full texture, so they fit an upload of any level: x 64 and
    // width 32 in a texture 256 wide give 0.25 to 0.375.
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    const float u0 = source.x / w, u1 = source.Right() / w;
    const float v0 = source.y / h, v1 = source.Bottom() / h;
    const SDL_Color color = ToSdl(tint);
    const SDL_Vertex vertices[4] = {
        {{corners[0].x, corners[0].y}, color, {u0, v0}},
        {{corners[1].x, corners[1].y}, color, {u1, v0}},
        {{corners[2].x, corners[2].y}, color, {u1, v1}},
        {{corners[3].x, corners[3].y}, color, {u0, v1}},
    };
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    ApplyClip(clip);
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices, 4, kIndices, 6) != 0)
        Platform::LogSink::Instance().Error(std::string("DrawQuad: ") + SDL_GetError());
}

void SdlRenderer::FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip) {
    if (!inFrame_ || color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    ApplyClip(clip);
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::EndFrame() {
    if (!inFrame_) return;
    // Closed before Present, so a draw made from an override does nothing.
    inFrame_ = false;
    Present();
    // Without this sweep, a freed texture whose address is not used again would keep its SDL copy
    // until the renderer is replaced.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace Engine
