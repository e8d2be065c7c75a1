#pragma once
// The result of a web-resource request that a routine can wait on (co_await Wait::Done(*loader)). One
// made from content is finished at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Render/Texture.h"
#include "engine/World/Sprite.h"

namespace Tarrow {

class WebResourceLoader {
public:
    using Bytes = std::vector<std::uint8_t>;

    WebResourceLoader() = default;
    explicit WebResourceLoader(std::optional<Bytes> content) { Finish(std::move(content)); }
    virtual ~WebResourceLoader() = default;
    WebResourceLoader(const WebResourceLoader&) = delete;
    WebResourceLoader& operator=(const WebResourceLoader&) = delete;

    // Finished, successful when there is content and it is not empty.
    void Finish(std::optional<Bytes> content);

    virtual bool KeepWaiting() { return false; }
    bool IsDone() { return !KeepWaiting(); }

    bool Finished() const { return finished_; }
    bool Success() const { return success_; }
    bool Fail() const { return !success_; }
    const std::optional<Bytes>& Content() const { return content_; }

    virtual void Dispose() { content_.reset(); }

    // The content decoded as a PNG or JPEG image; none for missing, empty or undecodable content.
    std::shared_ptr<Engine::Texture> CreateTexture2D() const;
    static std::shared_ptr<Engine::Texture> CreateTexture2D(const std::optional<Bytes>& content);
    // A sprite over the whole of that texture, pivot in the centre; none when there is no texture.
    std::optional<Engine::Sprite> CreateSprite() const;
    static std::optional<Engine::Sprite> CreateSprite(const std::optional<Bytes>& content);

protected:
    bool finished_ = false;
    bool success_ = false;
    std::optional<Bytes> content_;
};

}  // namespace Tarrow
