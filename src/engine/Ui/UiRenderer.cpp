/*
 * Turns canvases and immediate-mode GUI commands into fills and textured quads. Draw first sizes
 * and lays out the root canvases, then sorts the graphics and gives each a Target with its scale,
 * placement and clip, which DrawImage or DrawText uses to turn local coordinates into target
 * pixels. DrawGui works in target pixels from the start and needs no Target. Both paths take their
 * glyphs from TextTexture, whose cache is trimmed only at the end of Draw.
 */
#include "engine/Ui/UiRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Gui/GuiPass.h"
#include "engine/Text/Font.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"
#include "platform/LogSink.h"

namespace Engine::Ui {

namespace {

constexpr size_t kTextCacheLimit = 1024;
constexpr float kUnderlineOffset = 0.12f;  // below the baseline, in font sizes
constexpr float kUnderlineThickness = 0.07f;

Engine::Color ToRender(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// One graphic's placement: its rectangle, canvas scale, target height (to flip y) and clip.
struct UiRenderer::Target {
    Renderer& renderer;
    const RectTransform& rect;
    float scale;
    float height;
    std::optional<RectF> clip;
    bool upright = true;
    RectTransform::CanvasPlacement placement;  // rect's, gathered once for all the points drawn

    // Canvas y runs up and target y runs down: at scale 2 and height 1080, canvas point (10, 500)
    // lands at (20, 80).
    Vector2 ToScreen(Vec2 local) const {
        const Vec2 canvasPoint = placement.ToCanvas(local);
        return {canvasPoint.x * scale, height - canvasPoint.y * scale};
    }
    // Corners top-left, top-right, bottom-right, bottom-left of a local rectangle. Upright ones snap to
    // whole pixels: the software rasterizer leaves hairline gaps between quads meeting at fractions.
    QuadCorners Corners(float left, float bottom, float right, float top) const {
        QuadCorners corners{ToScreen({left, top}), ToScreen({right, top}), ToScreen({right, bottom}),
                            ToScreen({left, bottom})};
        // Two quads sharing an edge at 10.4 both round it to 10 and still meet. Turned rectangles
        // keep their fractions, as rounding each corner would bend their shape.
        if (upright)
            for (auto& corner : corners) corner = {std::round(corner.x), std::round(corner.y)};
        return corners;
    }
    // Parents count because a turned ancestor turns this rectangle too. The test is for exactly
    // zero, so even a tiny rotation switches pixel snapping off.
    bool AxisAligned() const {
        for (const RectTransform* at = &rect; at; at = at->ParentRect())
            if (at->RotationZ() != 0) return false;
        return true;
    }
};

UiRenderer::UiRenderer(TextureLookup lookup)
    : lookup_(std::move(lookup)), white_(Texture::Filled(1, 1, Engine::Color::White())) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(World& world, Renderer& renderer) {
    const Vec2 screen{static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
    // Screen size and layout are settled before any placement is read below; a rectangle moved
    // later would be drawn where it used to be.
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
        if (!canvas->IsRootCanvas() || !canvas->Enabled()) continue;
        canvas->SetScreenSize(screen);
        if (auto* rect = canvas->GetComponent<RectTransform>()) LayoutRebuilder::Rebuild(*rect);
    }
    std::vector<std::pair<DrawOrder, Graphic*>> items;
    for (Graphic* graphic : world.FindObjectsOfType<Graphic>()) {
        const Canvas* canvas = graphic->GetCanvas();
        // The drawing loop dereferences GetCanvas() and Rect() without testing them again, relying
        // on this filter.
        if (!graphic->Enabled() || !canvas || !canvas->Enabled() || !graphic->Rect()) continue;
        items.emplace_back(DrawOrder::Of(graphic->Owner(), *canvas), graphic);
    }
    // Stable, so graphics whose orders compare equal keep the order in which the world listed
    // them.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, graphic] : items) {
        Target target{renderer, *graphic->Rect(), graphic->GetCanvas()->ScaleFactor(), screen.y,
                      std::nullopt, true, graphic->Rect()->Placement()};
        // Set after construction because AxisAligned walks up from the rect the Target already
        // holds.
        target.upright = target.AxisAligned();
        // Starts at the parent, so a mask on the graphic's own object does not clip that graphic.
        // The walk goes to the top, so nested masks all narrow the clip.
        for (const GameObject* up = graphic->Owner().Parent(); up; up = up->Parent()) {
            const auto* mask = up->GetComponent<RectMask>();
            const auto* masked = up->GetComponent<RectTransform>();
            if (!mask || !mask->Enabled() || !masked) continue;
            const auto corners = masked->CanvasCorners();
            // Corners 0, 1 and 2 serve as bottom-left, top-left and top-right. At scale 2 and
            // height 1080, (10, 20), (10, 120) and (210, 120) give x 20, y 840, width 400 and
            // height 200.
            RectF area{corners[0].x * target.scale, screen.y - corners[1].y * target.scale,
                       (corners[2].x - corners[0].x) * target.scale,
                       (corners[1].y - corners[0].y) * target.scale};
            if (target.clip) {
                const float left = std::max(area.x, target.clip->x);
                const float top = std::max(area.y, target.clip->y);
                const float right = std::min(area.Right(), target.clip->Right());
                const float bottom = std::min(area.Bottom(), target.clip->Bottom());
                // Masks that do not overlap give an empty clip, not a negative one: spans 0 to 100
                // and 150 to 200 give left 150, right 100 and width 0.
                area = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
            }
            target.clip = area;
        }
        // A graphic that is neither an Image nor a Text draws nothing here.
        if (const auto* image = dynamic_cast<const Image*>(graphic))
            DrawImage(*image, target);
        else if (const auto* text = dynamic_cast<const Text*>(graphic))
            DrawText(*text, target);
    }
    // The cache is emptied whole and only after drawing, so one frame may go past the limit, and
    // the next rasterizes the text it needs again.
    if (textCache_.size() > kTextCacheLimit) textCache_.clear();
}

bool UiRenderer::DrawGui(World& world, Renderer& renderer, const Font* font) {
    auto pass = Gui::GuiPass::Run(world, static_cast<float>(renderer.Width()),
                                  static_cast<float>(renderer.Height()), font);
    // Commands are drawn in list order, so later ones cover earlier ones.
    for (const auto& command : pass.commands) {
        if (command.kind == Gui::GuiCommand::Kind::Fill) {
            renderer.FillRect(command.rect, command.color, command.clip);
            continue;
        }
        if (command.kind == Gui::GuiCommand::Kind::Picture) {
            const RectF& r = command.rect;
            const Texture& texture = *command.texture;
            // Corners in the order of the texture's top-left, top-right, bottom-right and bottom-left, each
            // quarter turn moving them one place clockwise round the rectangle.
            const std::array<Vector2, 4> around{Vector2{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()},
                                                {r.x, r.Bottom()}};
            QuadCorners corners;
            // With one quarter turn the texture's top-left lands on the rectangle's top-right and
            // its bottom-left on the top-left. quarterTurns must not be negative, since a negative
            // remainder would index outside the array.
            for (int i = 0; i < 4; ++i) corners[static_cast<size_t>(i)] = around[static_cast<size_t>((i + command.quarterTurns) % 4)];
            renderer.DrawQuad(texture,
                              {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
                              corners, command.color, command.clip);
            continue;
        }
        const int pixels = std::max(1, static_cast<int>(std::lround(command.fontSize)));
        const auto texture = TextTexture(command.text, false, false, pixels, font);
        // Null when there is no font face or the text could not be rasterized; the command is then
        // skipped.
        if (!texture) continue;
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // The quad has the texture's own size, so a whole-pixel origin keeps the glyphs unscaled
        // and sharp. Centring a 40-pixel texture in a rectangle at x 10 with width 101 gives 40.5,
        // rounded to 41.
        const float x = std::round(command.align == Gui::GuiCommand::Align::Center
                                       ? command.rect.x + (command.rect.width - w) / 2
                                       : command.rect.x);
        const float y = std::round(command.rect.y + (command.rect.height - h) / 2);
        renderer.DrawQuad(*texture, {0, 0, w, h}, {Vector2{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}},
                          command.color, command.clip);
    }
    return pass.pressTaken;
}

// Tries a sprite first, then a rounded tile, then a flat one. A sprite without a texture falls
// through to the tiles, so the image still shows in its colour.
void UiRenderer::DrawImage(const Image& image, const Target& target) {
    Color color = image.DrawColor();
    if (const auto* button = image.GetComponent<Button>()) color = button->TintFor(color);
    // Tested after the button's tint, which can change the alpha.
    if (color.a <= 0) return;
    const Rect local = target.rect.LocalRect();
    const float left = local.x, bottom = local.y, right = local.x + local.width, top = local.y + local.height;
    const auto& sprite = image.GetSprite();
    std::shared_ptr<Texture> texture = sprite && lookup_ ? lookup_(sprite->Texture) : nullptr;
    // insert reports true just for a name not yet in the set, which keeps the message from
    // repeating every frame.
    if (sprite && lookup_ && !texture && missing_.insert(sprite->Texture).second)
        Platform::LogSink::Instance().Error("UI picture '" + sprite->Texture + "' is missing; drawn as a plain tile");
    if (texture) {
        const float texBorder[4] = {sprite->BorderLeft, sprite->BorderBottom, sprite->BorderRight,
                                    sprite->BorderTop};
        // The same borders serve both sides, so one texture pixel of border covers one local unit
        // and grows with the canvas scale.
        DrawSliced(*texture, sprite->Region, texBorder, texBorder, target, ToRender(color));
        return;
    }
    if (image.CornerRadius() > 0) {
        // Limited to half of each side so that opposite corners cannot overlap: a radius of 30 on
        // a 100 by 40 rectangle becomes 20.
        const float radius = std::min({image.CornerRadius(), local.width / 2, local.height / 2});
        // The corner is rasterized at its size on the target to stay sharp: radius 8 at scale 1.5
        // uses a 12-pixel corner. DrawSliced receives both measures, 12 for the texture and 8 for
        // the rectangle.
        const int pixels = std::max(1, static_cast<int>(std::ceil(radius * target.scale)));
        const Texture& rounded = Rounded(pixels);
        const float size = static_cast<float>(rounded.Width());
        const float border = static_cast<float>(pixels);
        const float texBorder[4] = {border, border, border, border};
        const float localBorder[4] = {radius, radius, radius, radius};
        DrawSliced(rounded, {0, 0, size, size}, texBorder, localBorder, target, ToRender(color));
        return;
    }
    const QuadCorners corners = target.Corners(left, bottom, right, top);
    if (target.upright) {
        // Taking the minimum and maximum keeps the width and height from going negative, whichever
        // way round the corners come out.
        const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
        const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
        target.renderer.FillRect({x0, y0, x1 - x0, y1 - y0}, ToRender(color), target.clip);
    } else {
        // FillRect takes only an upright rectangle, so a turned tile is a quad of the white
        // texture, coloured by the tint.
        target.renderer.DrawQuad(*white_, {0, 0, 1, 1}, corners, ToRender(color), target.clip);
    }
}

void UiRenderer::DrawSliced(const Texture& texture, const Rect& source, const float (&texBorder)[4],
                            const float (&localBorder)[4], const Target& target, Engine::Color tint) {
    const Rect local = target.rect.LocalRect();
    // Borders: left, bottom, right, top; squeezed when the rectangle is smaller than both together.
    const float squeezeX = std::min(1.0f, local.width / std::max(localBorder[0] + localBorder[2], 1e-6f));
    // A height of 30 with borders of 20 and 20 gives a factor of 0.75, so each border shrinks to
    // 15 and the middle vanishes. The tiny floor avoids dividing by zero when there are no
    // borders.
    const float squeezeY = std::min(1.0f, local.height / std::max(localBorder[1] + localBorder[3], 1e-6f));
    const float xs[4] = {local.x, local.x + localBorder[0] * squeezeX,
                         local.x + local.width - localBorder[2] * squeezeX, local.x + local.width};
    const float ys[4] = {local.y, local.y + localBorder[1] * squeezeY,
                         local.y + local.height - localBorder[3] * squeezeY, local.y + local.height};
    // Texture rows run top-down; source.y is the region's top in the texture.
    const float us[4] = {source.x, source.x + texBorder[0], source.x + source.width - texBorder[2],
                         source.x + source.width};
    // Listed from the region's bottom to its top, so that vs[j] pairs with ys[j], which runs
    // upwards; the values therefore fall as j grows.
    const float vs[4] = {source.y + source.height, source.y + source.height - texBorder[1],
                         source.y + texBorder[3], source.y};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Skips cells with no area. With all borders zero only the middle cell is left, so a
            // plain sprite takes a single quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j] || us[i + 1] <= us[i] || vs[j] <= vs[j + 1])
                continue;
            const RectF region{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            target.renderer.DrawQuad(texture, region, target.Corners(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                                     tint, target.clip);
        }
    }
}

const Texture& UiRenderer::Rounded(int radius) {
    // The lookup adds an empty entry for a new radius, and the reference lets the end of the
    // method fill it. Entries are not removed while drawing, so the returned texture stays valid
    // after later calls.
    auto& texture = rounded_[radius];
    if (texture) return *texture;
    // A white square of side 2r + 1 with quarter circles in its corners, edges antialiased by coverage.
    const int size = 2 * radius + 1;
    // Every pixel starts opaque white; the loops rewrite just the alpha, leaving the colour to the
    // tint.
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size) * 4, 255);
    constexpr int kSamples = 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid inside the pixel; 8 of 16 inside
                    // give an alpha of 127.
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    // Clamping to the middle pixel finds the nearest arc centre in a corner and
                    // zero distance along that axis elsewhere. With radius 4, a sample at (0.125,
                    // 0.125) is 3.875 away on both axes and falls outside, while (0.125, 4.5) is
                    // inside.
                    const float cx =
                        std::clamp(px, static_cast<float>(radius), static_cast<float>(radius + 1));
                    const float cy =
                        std::clamp(py, static_cast<float>(radius), static_cast<float>(radius + 1));
                    const float dx = px - cx, dy = py - cy;
                    inside += dx * dx + dy * dy <= static_cast<float>(radius * radius) ? 1 : 0;
                }
            }
            pixels[static_cast<size_t>(y * size + x) * 4 + 3] =
                static_cast<uint8_t>(255 * inside / (kSamples * kSamples));
        }
    }
    texture = Texture::Create(size, size, std::move(pixels));
    return *texture;
}

std::shared_ptr<Texture> UiRenderer::TextTexture(const std::string& text, bool bold, bool italic,
                                                 int pixelSize, const void* font) {
    // The text comes last, so nothing typed in it can be mistaken for the fields before it. Colour
    // is left out because glyphs are rasterized white and tinted when drawn, letting one texture
    // serve every colour.
    const std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + ":" +
                            std::to_string(pixelSize) + (bold ? "b" : "") + (italic ? "i" : "") + ":" + text;
    // A null result is a hit too, so text that could not be rasterized is not tried again each
    // frame.
    if (auto found = textCache_.find(key); found != textCache_.end()) return found->second;
    // The pointer must be null or point to a Font, as the cast cannot check it.
    TTF_Font* face = font ? static_cast<const Font*>(font)->Face(bold, italic, pixelSize) : nullptr;
    std::shared_ptr<Texture> texture;
    if (face) {
        if (SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            // Converting fixes the byte order at red, green, blue, alpha, four bytes a pixel,
            // whatever format the rendered surface has.
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
                std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w * rgba->h) * 4);
                // Copied row by row because a surface's pitch may be wider than its pixels, while
                // the texture's rows are packed.
                for (int row = 0; row < rgba->h; ++row)
                    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch, rgba->w * 4,
                                pixels.data() + static_cast<size_t>(row * rgba->w) * 4);
                texture = Texture::Create(rgba->w, rgba->h, std::move(pixels));
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(rendered);
        }
    }
    textCache_[key] = texture;
    return texture;
}

void UiRenderer::DrawText(const Text& text, const Target& target) {
    const Color base = text.DrawColor();
    if (base.a <= 0 || text.GetText().empty()) return;
    const Font* font = text.GetFont();
    std::vector<TextRun> runs;
    // Spans refer to runs by index, so they must be read with the runs filled by this same call.
    const TextLayout layout = text.Layout(&runs);
    const Rect local = target.rect.LocalRect();
    const float top = local.y + local.height;
    for (const auto& line : layout.Lines()) {
        for (const auto& span : line.Spans) {
            const TextRun& run = runs[span.Run];
            // A tag's colour replaces the label's, its alpha still faded by the label's and the groups'.
            Color color = base;
            // A tag alpha of 0.5 on a label faded to 0.5 draws at 0.25.
            if (run.HasColor) color = run.Color.WithAlpha(run.Color.a * base.a);
            const float ascent = font ? font->Ascent(run.Size) : Font::FallbackAscent(run.Size);
            // Puts runs of different sizes on one baseline: in a line with ascent 20, a run with
            // ascent 12 starts 8 lower. Line tops count downwards while local y runs up, hence the
            // subtractions.
            const float spanTop = top - line.Top - (line.Ascent - ascent);
            const float left = local.x + span.X;
            // Rasterized at the size it has on the target: size 14 at scale 1.5 gives 21 pixels.
            const int pixels = std::max(1, static_cast<int>(std::lround(run.Size * target.scale)));
            if (auto texture = TextTexture(span.Text, run.Bold, run.Italic, pixels, font)) {
                // Set where the layout measured it: the raster at this pixel size may differ a little.
                const float w = span.Width;
                // The texture is in target pixels, so its height is divided by the scale to return
                // to local units.
                const float h = static_cast<float>(texture->Height()) / target.scale;
                target.renderer.DrawQuad(
                    *texture,
                    {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                    target.Corners(left, spanTop - h, left + w, spanTop), ToRender(color), target.clip);
            }
            // Outside the texture test, so the underline is drawn even when the glyphs could not
            // be.
            if (run.Underline) {
                const float baseline = top - line.Top - line.Ascent;
                const float y = baseline - run.Size * kUnderlineOffset;
                // At size 20 the bar starts 2.4 below the baseline and is 1.4 thick. It is kept at
                // least one target pixel thick, which at scale 0.5 means 2 local units.
                const float thickness = std::max(1.0f / target.scale, run.Size * kUnderlineThickness);
                target.renderer.DrawQuad(*white_, {0, 0, 1, 1},
                                         target.Corners(left, y - thickness, left + span.Width, y),
                                         ToRender(color), target.clip);
            }
        }
    }
}

}  // namespace Engine::Ui
