// Pictures as the readers take them: reader 0 a PNG file of the assets (the store's lazy texture and
// the direct decoding), reader 1 bytes in memory as a download or the file cache brings them (PNG or
// JPEG). No input crashes or allocates past the side limit; a picture that decodes is 1 to
// MaxImageSide a side, with width x height x 4 bytes of pixels, and a PNG's size is the one its header
// declares.

#include <cstdlib>
#include <span>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Assets/PngHeader.h"
#include "engine/Render/Texture.h"

namespace {

using Engine::AssetStore;

void Require(bool condition) {
    if (!condition) std::abort();
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void RequireSound(const Engine::Texture& texture, std::span<const std::uint8_t> bytes) {
    Require(texture.Width() >= 1 && texture.Width() <= AssetStore::MaxImageSide);
    Require(texture.Height() >= 1 && texture.Height() <= AssetStore::MaxImageSide);
    const std::size_t expected = static_cast<std::size_t>(texture.Width()) * texture.Height() * 4;
    Require(texture.Pixels().size() == expected);
    if (const auto header = Engine::PngHeader::Read(bytes))
        Require(header->Width == static_cast<std::uint32_t>(texture.Width()) &&
                header->Height == static_cast<std::uint32_t>(texture.Height()));
}

void AssetFile(std::string_view text) {
    const FuzzFolder& folder = FuzzFolder::Instance();
    const std::string file = folder.Write("picture.png", text);
    if (auto texture = AssetStore::DecodePng(file)) RequireSound(*texture, AsBytes(text));
    AssetStore store(folder.Path());
    if (auto texture = store.LoadTexture("picture")) {
        // The lazy texture's size comes from the header; its pixels, decoded now, either fit or are
        // refused (a transparent image of that size).
        Require(texture->Width() >= 1 && texture->Width() <= AssetStore::MaxImageSide);
        Require(texture->Height() >= 1 && texture->Height() <= AssetStore::MaxImageSide);
        (void)texture->PixelAt(0, 0);
    }
}

void InMemory(std::string_view text) {
    if (auto texture = AssetStore::DecodeImage(AsBytes(text))) RequireSound(*texture, AsBytes(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    if (input.Reader(2) == 0)
        AssetFile(input.Text());
    else
        InMemory(input.Text());
    return 0;
}
