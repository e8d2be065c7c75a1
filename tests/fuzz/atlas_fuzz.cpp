// Sprite atlases as the asset store reads them: the atlas JSON beside a 64x32 sheet. Loading never
// raises; an atlas that loads holds only sprites inside their sheet, with finite world sizes.

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "engine/Assets/AssetStore.h"

namespace {

// A 64x32 red RGBA PNG.
constexpr std::string_view kSheet{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x40\x00\x00\x00\x20"
    "\x08\x06\x00\x00\x00\xa2\x9d\x7e\x84\x00\x00\x00\x3d\x49\x44\x41\x54\x78\xda\xed\xd0\x31\x01\x00"
    "\x00\x08\xc0\xa0\xf5\x2f\xad\x3d\x94\x83\x02\x34\x35\x9f\x25\x40\x80\x00\x01\x02\x04\x08\x10\x20"
    "\x40\x80\x00\x01\x02\x04\x08\x10\x20\x40\x80\x00\x01\x02\x04\x08\x10\x20\x40\x80\x00\x01\x02\x04"
    "\xdc\xb7\x20\xf2\xf0\xe2\x6e\x5c\x51\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    118};

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const FuzzFolder& folder = FuzzFolder::Instance();
    static Engine::AssetStore store = [&] {
        folder.Write("sheet.png", kSheet);
        return Engine::AssetStore(folder.Path());
    }();
    folder.Write("atlas.json", input.Bytes());
    if (auto atlas = store.LoadAtlas("atlas")) {
        for (const Engine::Sprite& sprite : atlas->Sprites()) {
            const Engine::RectF& rect = sprite.Rect();
            Require(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0);
            Require(rect.Right() <= 64 && rect.Bottom() <= 32);
            Require(std::isfinite(sprite.WorldWidth()) && std::isfinite(sprite.WorldHeight()));
            (void)sprite.LocalCorners();
            Require(atlas->Find(sprite.Name()) != nullptr);
        }
    }
    store.Unload("atlas");
    return 0;
}
