#pragma once
// The result of a web-resource request that a routine can wait on (co_await Wait::Done(*loader)). One
// made from content is finished at once.

#include <cstdint>
#include <optional>
#include <vector>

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

protected:
    bool finished_ = false;
    bool success_ = false;
    std::optional<Bytes> content_;
};

}  // namespace Tarrow
