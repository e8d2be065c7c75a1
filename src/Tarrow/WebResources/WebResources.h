#pragma once
// The web-resources module: URL content fetched over HTTP (the client registered in
// ServiceLocator<Platform::IHttpClient>) and kept in the file cache under a name made from the URL.

#include "Tarrow/FileCache/IFileCache.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/WebResources/IWebResources.h"

namespace Tarrow {

class WebResources : public Module<WebResources>, public IWebResources {
    ENGINE_TYPE_NAME("Tarrow.WebResources")
public:
    void Initialize(IFileCache* cache) { cache_ = cache; }

    std::shared_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) override;
    std::shared_ptr<WebResourceLoader> LoadFromCache(const std::string& url) override;
    std::shared_ptr<WebResourceDownloader> Download(const std::string& url) override;
    std::shared_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) override;
    std::optional<std::string> GetFilePathInCache(const std::string& url) override;
    bool HasInCache(const std::string& url) const;

    // The MD5 hex of the URL followed by the extension of its last segment ("" when it has none).
    static std::string ConvertToFileName(const std::string& url);

private:
    IFileCache* cache_ = nullptr;
};

}  // namespace Tarrow
