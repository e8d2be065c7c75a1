#pragma once
// An HTTP GET of one URL, sent at creation. Only the waiting routine's checks complete it: a download
// nobody waits on never finishes and never raises OnFinish.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/WebResources/WebResourceLoader.h"
#include "platform/HttpResult.h"
#include "platform/IHttpClient.h"

namespace Tarrow {

class WebResourceDownloader : public WebResourceLoader {
public:
    using FinishHandler = std::function<void(WebResourceDownloader&)>;

    // Without a client the download fails at the first check.
    WebResourceDownloader(std::string url, Platform::IHttpClient* client);

    bool KeepWaiting() override;
    void OnFinish(FinishHandler handler) { onFinish_.push_back(std::move(handler)); }
    const std::string& Url() const { return url_; }
    void Dispose() override;

private:
    void Complete(const Platform::HttpResult& result);

    std::string url_;
    // Shared with the request's completion, which may arrive after this object is gone.
    std::shared_ptr<std::optional<Platform::HttpResult>> response_;
    std::vector<FinishHandler> onFinish_;
};

}  // namespace Tarrow
