/*
 * Declares the ways to get URL content: from a cache, by download, or cache first. Fetches return
 * a shared loader to wait on, as content may come later; the two download calls return the derived
 * type, which adds OnFinish.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Tarrow/WebResources/WebResourceDownloader.h"
#include "Tarrow/WebResources/WebResourceLoader.h"

namespace Tarrow {

class IWebResources {
public:
    virtual ~IWebResources() = default;
    virtual std::shared_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) = 0;
    virtual std::shared_ptr<WebResourceLoader> LoadFromCache(const std::string& url) = 0;
    virtual std::shared_ptr<WebResourceDownloader> Download(const std::string& url) = 0;
    virtual std::shared_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) = 0;
    virtual std::optional<std::string> GetFilePathInCache(const std::string& url) = 0;
};

}  // namespace Tarrow
