#pragma once
// The back end without a display: our own software rasterizer drawing into memory the size of the device
// screen. Frames can be saved as PNG and single pixels read back.
//
// The draws of a frame are kept and rasterized together, in bands of rows shared among a few threads, when
// the frame ends (or when its pixels are read before that). Each band applies the draws in order, so the
// picture is the same whatever the number of threads.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/BandWorkers.h"
#include "engine/Render/PremultipliedImage.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SoftwareRasterizer.h"

namespace Engine {

class OffscreenRenderer final : public Renderer {
public:
    OffscreenRenderer(int width, int height);

    int Width() const override { return rasterizer_.Width(); }
    int Height() const override { return rasterizer_.Height(); }
    void Resize(int width, int height) override;

    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const RectF& source, const QuadCorners& corners, Color tint,
                  const std::optional<RectF>& clip = std::nullopt) override;
    void FillRect(const RectF& rect, Color color, const std::optional<RectF>& clip = std::nullopt) override;
    void EndFrame() override;

    // The surface as drawn so far; false (logged) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // Transparent black outside the surface.
    Color PixelAt(int x, int y) const;

private:
    struct Draw {
        std::shared_ptr<const PremultipliedImage> image;  // none: a filled rectangle
        RectF source;                                     // quads: texture region; rects: the rectangle
        QuadCorners corners{};
        Color color;
        std::optional<RectF> clip;
        std::optional<SoftwareRasterizer::Box> cover;  // made opaque: what earlier draws put there is hidden
        std::optional<uint32_t> uniform;               // the one texel of a flat-coloured source region
    };
    struct Converted {
        std::weak_ptr<const Texture> source;
        std::shared_ptr<const PremultipliedImage> image;
        // By source region (RegionKey).
        std::unordered_map<uint64_t, int> insets;  // PremultipliedImage::OpaqueInset
        std::unordered_map<uint64_t, std::optional<uint32_t>> uniforms;  // PremultipliedImage::UniformTexel
        std::unordered_map<uint64_t, std::shared_ptr<const PremultipliedImage>> transposed;
    };

    Converted* Find(const Texture& texture);
    // A source region of whole texels below 2^16 as a key; none for others.
    static std::optional<uint64_t> RegionKey(const Converted& converted, const RectF& source);
    // Rasterizes the draws kept so far. Reading pixels does it too, hence const.
    void Flush() const;

    // Mutable: pending draws are part of the picture and reading it (SavePng, PixelAt) rasterizes them.
    mutable SoftwareRasterizer rasterizer_;
    mutable std::optional<Color> clear_;
    mutable std::vector<Draw> pending_;
    mutable BandWorkers workers_;
    std::unordered_map<const Texture*, Converted> images_;
    bool inFrame_ = false;
};

}  // namespace Engine
