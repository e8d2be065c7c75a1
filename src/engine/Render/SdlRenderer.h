#pragma once
// The drawing of the SDL back end (the window's): quads through SDL_RenderGeometry on an SDL_Renderer, with
// each texture uploaded on first use and dropped once the texture is gone. A window showing the device
// screen at or below three quarters of its size gets the art halved (a quarter, ...) in place of the full
// one, since sampling between neighbouring texels alone leaves a downscaled card's fine lines jagged.

#include <memory>
#include <unordered_map>

#include "engine/Render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                  const std::optional<RectF>& clip = std::nullopt) override;
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip = std::nullopt) override;
    void EndFrame() override;

protected:
    SdlRenderer() = default;
    // Takes the renderer (null when the back end could not be made: every draw is then a no-op).
    void SetSdlRenderer(SDL_Renderer* renderer);
    SDL_Renderer* GetSdlRenderer() const { return renderer_; }
    virtual void Present() {}

private:
    struct SdlTextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Upload {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, SdlTextureDeleter> texture;
        int level = 0;  // MipLevel of the upload
    };
    static constexpr int kMostLevels = 3;

    // The level the window's present scale asks for.
    int DetailLevel() const;

    SDL_Texture* Find(const Texture& texture);
    void ApplyClip(const std::optional<RectF>& clip);
    void DropUploads();

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<const Texture*, Upload> uploads_;
    bool inFrame_ = false;
};

}  // namespace Engine
