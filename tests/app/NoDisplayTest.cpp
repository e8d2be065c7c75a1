#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "TempFolder.h"

extern char** environ;

namespace {

// The environment of this process less every way to reach a display, SDL's driver choice included: SDL
// then falls back to a driver that shows nothing (offscreen, with Mesa's EGL installed), which must count
// as no display.
std::vector<std::string> EnvironmentWithoutDisplay() {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("SDL_VIDEODRIVER="))
            continue;
        kept.push_back(text);
    }
    return kept;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

TEST(NoDisplayTest, TheWindowedPlayerSaysSoAndExitsWithAFailure) {
    TempFolder folder;
    const std::string errors = folder / "stderr.txt";
    // A bound, so that a player that runs on without a window fails here instead of hanging the suite.
    std::vector<std::string> args = {"timeout", "60", HEARTS_BINARY, "--data-dir", folder / "data"};
    std::vector<std::string> environment = EnvironmentWithoutDisplay();
    auto argv = Pointers(args);
    auto envp = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "timeout", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "124 means it ran on until the bound";
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("hearts: no display could be opened"), std::string::npos) << said;
}

// Sets an environment variable, or removes it for none, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (was_)
            ::setenv(name_, was_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> was_;
};

HeartsApp::App::Setup WindowSetup(const TempFolder& folder) {
    HeartsApp::App::Setup setup;
    setup.DataDir = folder.Path();
    setup.SourceAssets = HEARTS_ASSETS_DIR;
    setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
    setup.BackEnd = Engine::RenderBackEnd::Window;
    return setup;
}

TEST(NoDisplayTest, AnAppAskedForAWindowWithoutADisplayHasNone) {
    // Unset, X11 alone, and a driver that shows nothing which the user did not ask for.
    for (const char* driver : {static_cast<const char*>(nullptr), "x11"}) {
        const ScopedVariable display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
            chosen("SDL_VIDEODRIVER", driver);
        TempFolder folder;
        HeartsApp::App app(WindowSetup(folder));
        EXPECT_FALSE(app.HasWindow()) << (driver ? driver : "unset");
    }
}

TEST(NoDisplayTest, ADriverThatShowsNothingOpensWhenTheUserAsksForIt) {
    const ScopedVariable display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        chosen("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    HeartsApp::App app(WindowSetup(folder));
    EXPECT_TRUE(app.HasWindow());
}

}  // namespace
