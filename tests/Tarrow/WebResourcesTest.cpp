#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Time/TimeProviderMock.h"
#include "Tarrow/Utilities/MD5.h"
#include "Tarrow/WebResources/WebResources.h"
#include "WorldFixture.h"
#include "platform/DataFolders.h"
#include "platform/FakeHttpClient.h"

using namespace Tarrow;

class WebResourcesTest : public WorldFixture {
protected:
    WebResourcesTest() {
        ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(root_.Path())));
        ServiceLocator<Platform::IHttpClient>::SetInstance(http_);
        cache_ = FileCache::CreateInstance();
        cache_->Initialize(std::make_shared<TimeProviderMock>());
        web_ = WebResources::CreateInstance();
        web_->Initialize(cache_);
    }
    ~WebResourcesTest() override {
        ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr);
        ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }
    // What a waiting routine does: check once per frame until the loader is done.
    void WaitFor(WebResourceLoader& loader) {
        for (int frame = 0; frame < 5 && !loader.IsDone(); ++frame) Frame();
    }

    TempFolder root_;
    std::shared_ptr<Platform::FakeHttpClient> http_ = std::make_shared<Platform::FakeHttpClient>();
    FileCache* cache_;
    WebResources* web_;
};

TEST_F(WebResourcesTest, FileNamesAreTheUrlHashAndItsExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://x.example/img/card.png", ".png"},
        {"https://x.example/img/card", ""},
        {"https://x.example/img/card.", ""},
        {"https://x.example/v1.2/card", ""},
        {"https://x.example/card.png?v=3", ".png?v=3"},
    };
    for (const auto& [url, extension] : cases) {
        EXPECT_EQ(WebResources::ConvertToFileName(url), MD5::Hash(url) + extension) << url;
        EXPECT_EQ(MD5::Hash(url).size(), 32u);
    }
}

TEST_F(WebResourcesTest, DownloadsAreCachedAndServedFromTheCache) {
    const std::string url = "https://x.example/a.png";
    http_->Answer(200, "image");
    auto first = web_->LoadFromCacheOrDownload(url);
    EXPECT_FALSE(first->IsDone());
    WaitFor(*first);
    ASSERT_TRUE(first->Success());
    EXPECT_TRUE(web_->HasInCache(url));
    EXPECT_EQ(web_->GetFilePathInCache(url), cache_->GetFilePath(WebResources::ConvertToFileName(url)));

    auto second = web_->LoadFromCacheOrDownload(url);
    EXPECT_TRUE(second->Finished());
    EXPECT_EQ(second->Content(), first->Content());
    EXPECT_EQ(http_->Requests().size(), 1u);

    cache_->Put(WebResources::ConvertToFileName(url), {});
    EXPECT_FALSE(web_->LoadFromCache(url)->Success());
    http_->Answer(200, "again");
    auto third = web_->LoadFromCacheOrDownload(url);
    WaitFor(*third);
    EXPECT_EQ(http_->Requests().size(), 2u);
}

TEST_F(WebResourcesTest, FailedDownloadsAreLoggedAndNotCached) {
    http_->Answer(404, "no such card");
    auto downloader = web_->DownloadAndCache("https://x.example/b.png");
    int finished = 0;
    downloader->OnFinish([&](WebResourceDownloader&) { ++finished; });
    WaitFor(*downloader);
    EXPECT_TRUE(downloader->Fail());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(web_->HasInCache("https://x.example/b.png"));
    bool logged = false;
    for (const auto& line : log_.Take())
        logged |= line.Message == "WebResourceDownloader: HTTP 404 NotFound\nText: no such card";
    EXPECT_TRUE(logged);

    http_->Answer(200, "");
    auto empty = web_->Download("https://x.example/c.png");
    WaitFor(*empty);
    EXPECT_TRUE(empty->Finished());
    EXPECT_TRUE(empty->Fail());
}
