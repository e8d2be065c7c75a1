// The idle table in the app the person runs: a frame in which nothing drawing reads has changed walks no
// scene, and what does change is drawn: the picture the table comes to rest with after the pass and each
// trick is the one a full drawing of that moment gives.
#include <gtest/gtest.h>

#include <vector>

#include "AppDriver.h"
#include "engine/Render/OffscreenRenderer.h"

namespace {

// Every 16th pixel of every 16th row of the shown picture.
std::vector<uint32_t> Sample(HeartsApp::App& app) {
    const auto& screen = static_cast<const Engine::OffscreenRenderer&>(app.Renderer());
    std::vector<uint32_t> pixels;
    for (int y = 0; y < screen.Height(); y += 16)
        for (int x = 0; x < screen.Width(); x += 16) {
            const Engine::Color c = screen.PixelAt(x, y);
            pixels.push_back(static_cast<uint32_t>(c.r * 255) << 24 | static_cast<uint32_t>(c.g * 255) << 16 |
                             static_cast<uint32_t>(c.b * 255) << 8 | static_cast<uint32_t>(c.a * 255));
        }
    return pixels;
}

TEST(AppIdleFrameTest, AnIdleFrameWalksNoSceneAndTheTableRestsWithTheWholeDrawing) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    app.Step(2);
    const int64_t walked = app.Frames().FramesBegun();
    for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);
    EXPECT_EQ(app.Frames().FramesBegun(), walked) << "a second of the table waiting for the pass";

    // Each time the table comes to rest again (after the pass, after each of South's next two cards), the
    // picture the skipped frames left is the one a drawing of everything made afresh gives.
    const int hand = AppDriver::South().Hand().Count();
    for (int rest = 0; rest < 3; ++rest) {
        ASSERT_TRUE(AppDriver::PlayUntil(app, [&] {
            return rest == 0 ? !AppDriver::Game().PassStep() : AppDriver::South().Hand().Count() == hand - rest;
        }));
        // Bots play on a timer: at rest means a frame that changed nothing drawn.
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] {
            const uint64_t before = app.World().DrawnStateVersion();
            app.Step(0.05);
            return app.World().DrawnStateVersion() == before;
        }, 400));
        const std::vector<uint32_t> shown = Sample(app);
        app.Frames().Invalidate();
        app.World().NoteDrawnChange();
        app.Step(0);
        EXPECT_EQ(shown, Sample(app)) << "at rest " << rest;
    }
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
