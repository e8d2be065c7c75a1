/*
 * Sends the GET in the constructor and splits its end in two: the client's callback only stores
 * the result in a shared slot, and KeepWaiting, when polled, finds it there and calls Complete,
 * which stores the content and then runs the handlers.
 */
#include "Tarrow/WebResources/WebResourceDownloader.h"

#include "Tarrow/Logging/Debug.h"
#include "platform/HttpStatus.h"

namespace Tarrow {

WebResourceDownloader::WebResourceDownloader(std::string url, Platform::IHttpClient* client)
    : url_(std::move(url)), response_(std::make_shared<std::optional<Platform::HttpResult>>()) {
    if (!client) {
        Platform::HttpResult noClient;
        noClient.Error = "no HTTP client";
        *response_ = noClient;
        return;
    }
    client->Get(url_, [response = response_](const Platform::HttpResult& result) { *response = result; });
}

bool WebResourceDownloader::KeepWaiting() {
    if (!finished_ && response_ && response_->has_value()) Complete(**response_);
    return !finished_;
}

void WebResourceDownloader::Complete(const Platform::HttpResult& result) {
    std::string error = result.Error;
    if (error.empty() && !result.IsSuccess())
        error = "HTTP " + std::to_string(result.Status) + " " + Platform::HttpStatus::Name(result.Status);
    if (error.empty()) {
        Finish(Bytes(result.Body.begin(), result.Body.end()));
    } else {
        Finish(std::nullopt);
        Debug::LogError("WebResourceDownloader: " + error +
                        (result.Body.empty() ? "" : "\nText: " + result.Body));
    }
    // finished_ is already set, so a handler that polls again does not re-enter Complete. The copy
    // keeps the loop valid if a handler calls OnFinish.
    const auto handlers = onFinish_;
    for (const auto& handler : handlers) handler(*this);
}

void WebResourceDownloader::Dispose() {
    WebResourceLoader::Dispose();
    response_.reset();
}

}  // namespace Tarrow
