/*
 * Exercises fetching web content by URL: a prepared HTTP client answers, a file cache in a
 * temporary folder keeps the bytes, and loaders report the outcome. The fixture publishes the data
 * folders and the client through the service locator before it creates the cache and the web
 * resources on top of it. Downloads finish only as frames run, while cache hits are finished at
 * once. The second half needs no fixture and turns image bytes into textures and sprites, with
 * broken content giving none.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "TimeProviderMock.h"
#include "Tarrow/Utilities/MD5.h"
#include "Tarrow/WebResources/WebResources.h"
#include "WorldFixture.h"
#include "platform/DataFolders.h"
#include "FakeHttpClient.h"

using namespace Tarrow;

class WebResourcesTest : public WorldFixture {
protected:
    WebResourcesTest() {
        // The folders point into the temporary root, so cached files stay out of the user's real
        // folders.
        ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(root_.Path())));
        ServiceLocator<Platform::IHttpClient>::SetInstance(http_);
        cache_ = FileCache::CreateInstance();
        cache_->Initialize(std::make_shared<TimeProviderMock>());
        web_ = WebResources::CreateInstance();
        // The cache comes first because the web resources are given it here and store their
        // downloads in it.
        web_->Initialize(cache_);
    }
    ~WebResourcesTest() override {
        ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr);
        ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }
    // What a waiting routine does: check once per frame until the loader is done.
    void WaitFor(WebResourceLoader& loader) {
        // The limit of five frames lets a loader that never finishes fail the assertions that
        // follow and not hang the run.
        for (int frame = 0; frame < 5 && !loader.IsDone(); ++frame) Frame();
    }

    TempFolder root_;
    std::shared_ptr<Platform::FakeHttpClient> http_ = std::make_shared<Platform::FakeHttpClient>();
    // Both pointers are set in the constructor, and this fixture does not delete what they point
    // to.
    FileCache* cache_;
    WebResources* web_;
};

TEST_F(WebResourcesTest, FileNamesAreTheUrlHashAndItsExtension) {
    // The extension starts at the last dot of the final path segment. The dot in v1.2 belongs to a
    // folder and does not count, a trailing dot gives nothing, and a query string stays part of
    // the extension.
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
    // The answer is already prepared, but it is delivered only once a frame has run.
    EXPECT_FALSE(first->IsDone());
    WaitFor(*first);
    ASSERT_TRUE(first->Success());
    EXPECT_TRUE(web_->HasInCache(url));
    EXPECT_EQ(web_->GetFilePathInCache(url), cache_->GetFilePath(WebResources::ConvertToFileName(url)));

    auto second = web_->LoadFromCacheOrDownload(url);
    // No frame runs between the call and this check: a cache hit is finished when it is returned.
    EXPECT_TRUE(second->Finished());
    EXPECT_EQ(second->Content(), first->Content());
    EXPECT_EQ(http_->Requests().size(), 1u);

    // Puts an empty entry over the cached image. Empty content counts as a failed load, so the
    // next call has to go to the network, which the second request proves.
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
    // Subscribed after the download was started but before any frame, so the notice cannot be
    // missed.
    downloader->OnFinish([&](WebResourceDownloader&) { ++finished; });
    WaitFor(*downloader);
    EXPECT_TRUE(downloader->Fail());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(web_->HasInCache("https://x.example/b.png"));
    // The logged line must carry both the status and the body the server sent.
    bool logged = false;
    for (const auto& line : log_.Take())
        logged |= line.Message == "WebResourceDownloader: HTTP 404 NotFound\nText: no such card";
    EXPECT_TRUE(logged);

    // A 200 answer without a body is finished and failed at the same time, so callers cannot take
    // Finished for success.
    http_->Answer(200, "");
    auto empty = web_->Download("https://x.example/c.png");
    WaitFor(*empty);
    EXPECT_TRUE(empty->Finished());
    EXPECT_TRUE(empty->Fail());
}

namespace {

// A 2 x 1 RGBA PNG: opaque red, then half-transparent blue.
const WebResourceLoader::Bytes kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// A 1 x 1 BMP: an image, but not one of the two formats web content may be.
const WebResourceLoader::Bytes kBmp = {
    0x42, 0x4d, 0x3a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x00, 0x00, 0x13, 0x0b, 0x00, 0x00, 0x13, 0x0b, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xff, 0x00};

TEST(WebResourceLoaderTest, ContentDecodesIntoATextureAndACentredSprite) {
    WebResourceLoader loader(kPng);
    auto texture = loader.CreateTexture2D();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 1);
    // Four bytes per pixel in the order red, green, blue, alpha. The blue stays 255 beside an
    // alpha of 128, so colours are not multiplied by their alpha.
    EXPECT_EQ(texture->Pixels(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    const auto sprite = WebResourceLoader::CreateSprite(kPng);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rect().width, 2);
    EXPECT_EQ(sprite->Rect().height, 1);
    // The pivot is a fraction of the sprite's size, so 0.5 on both axes is its centre.
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    // Creating the texture earlier did not use up the loader's content.
    EXPECT_TRUE(loader.CreateSprite());
}

TEST(WebResourceLoaderTest, MissingEmptyOrUndecodableContentGivesNone) {
    LogCapture log;
    // A proper beginning with the rest cut off, as an interrupted download would leave it.
    WebResourceLoader::Bytes truncated(kPng.begin(), kPng.begin() + 40);
    WebResourceLoader::Bytes text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // From no content at all, through empty, cut and plain text content, to a valid image in a
    // format that is not accepted.
    const std::optional<WebResourceLoader::Bytes> contents[] = {std::nullopt, WebResourceLoader::Bytes{},
                                                                truncated, text, kBmp};
    for (const auto& content : contents) {
        EXPECT_FALSE(WebResourceLoader::CreateTexture2D(content));
        EXPECT_FALSE(WebResourceLoader::CreateSprite(content));
    }
    WebResourceLoader disposed(kPng);
    // Disposing drops the content, so a loader that held a good image gives none afterwards.
    disposed.Dispose();
    EXPECT_FALSE(disposed.CreateTexture2D());
}

}  // namespace
