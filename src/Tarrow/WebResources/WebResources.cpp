/*
 * Ties URL content to a file cache through one key, the name from ConvertToFileName, used for
 * reading, storing and looking up alike. Without a cache the module can still download: lookups
 * come back empty and nothing is stored.
 */
#include "Tarrow/WebResources/WebResources.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Utilities/MD5.h"

namespace Tarrow {

// Hashing the whole URL keeps equal last segments apart, while the extension comes from the last
// segment only: "a/card.png" ends in ".png", but "a.b/card" and "a/card." get none.
std::string WebResources::ConvertToFileName(const std::string& url) {
    const auto slash = url.rfind('/');
    const std::string segment = slash == std::string::npos ? url : url.substr(slash + 1);
    const auto dot = segment.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot + 1 < segment.size();
    return MD5::Hash(url) + (hasExtension ? segment.substr(dot) : std::string());
}

std::shared_ptr<WebResourceLoader> WebResources::LoadFromCacheOrDownload(const std::string& url) {
    auto bytes = cache_ ? cache_->Get(ConvertToFileName(url)) : std::nullopt;
    // An empty cached entry counts as a miss and is fetched again.
    if (!bytes || bytes->empty()) return DownloadAndCache(url);
    return std::make_shared<WebResourceLoader>(std::move(bytes));
}

std::shared_ptr<WebResourceLoader> WebResources::LoadFromCache(const std::string& url) {
    return std::make_shared<WebResourceLoader>(cache_ ? cache_->Get(ConvertToFileName(url)) : std::nullopt);
}

std::shared_ptr<WebResourceDownloader> WebResources::Download(const std::string& url) {
    return std::make_shared<WebResourceDownloader>(url,
                                                   ServiceLocator<Platform::IHttpClient>::Instance().get());
}

std::shared_ptr<WebResourceDownloader> WebResources::DownloadAndCache(const std::string& url) {
    auto downloader = Download(url);
    // Captures the cache pointer and the name instead of this, as the downloader may outlive the
    // module; the cache itself must still exist when a poll completes the download.
    downloader->OnFinish([cache = cache_, name = ConvertToFileName(url)](WebResourceDownloader& finished) {
        if (finished.Success() && cache) cache->Put(name, *finished.Content());
    });
    return downloader;
}

std::optional<std::string> WebResources::GetFilePathInCache(const std::string& url) {
    if (!HasInCache(url)) return std::nullopt;
    return cache_->GetFilePath(ConvertToFileName(url));
}

bool WebResources::HasInCache(const std::string& url) const {
    return cache_ && cache_->Exist(ConvertToFileName(url));
}

}  // namespace Tarrow
