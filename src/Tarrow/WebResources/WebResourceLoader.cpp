/*
 * Keeps the outcome of a request and turns its bytes into a texture or sprite. The member forms
 * pass content_ to the static ones, where a lack is handed on: no bytes give no texture, and no
 * texture gives no sprite.
 */
#include "Tarrow/WebResources/WebResourceLoader.h"

#include "Tarrow/Utilities/TextureExtensions.h"
#include "engine/Assets/AssetStore.h"

namespace Tarrow {

void WebResourceLoader::Finish(std::optional<Bytes> content) {
    content_ = std::move(content);
    finished_ = true;
    // Reads the member, as the parameter has been moved from. An empty body is finished but not
    // successful.
    success_ = content_ && !content_->empty();
}

std::shared_ptr<Engine::Texture> WebResourceLoader::CreateTexture2D() const {
    return CreateTexture2D(content_);
}

std::shared_ptr<Engine::Texture> WebResourceLoader::CreateTexture2D(const std::optional<Bytes>& content) {
    if (!content || content->empty()) return nullptr;
    return Engine::AssetStore::DecodeImage(*content);
}

std::optional<Engine::Sprite> WebResourceLoader::CreateSprite() const {
    return CreateSprite(content_);
}

std::optional<Engine::Sprite> WebResourceLoader::CreateSprite(const std::optional<Bytes>& content) {
    auto texture = CreateTexture2D(content);
    if (!texture) return std::nullopt;
    return TextureExtensions::ToSprite(std::move(texture));
}

}  // namespace Tarrow
