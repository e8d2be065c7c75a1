/*
 * Runs the desktop window: opens it, shows finished pictures and feeds SDL's events to the input
 * sink. The constructor goes through video, window and renderer in turn and stops at the first
 * that fails, leaving members that tell the other methods and the destructor how far it got.
 * Without a window the event methods do nothing, and without a renderer nothing is presented.
 * PollEvents takes events off the queue, while HasPendingEvents and WaitForEvents leave them
 * there.
 */
#include "engine/Render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <string>

#include "engine/Input/InputSink.h"
#include "engine/Render/SdlEventDelivery.h"
#include "platform/LogSink.h"

namespace Engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative values, which a plain
               // char may hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool ShowsNothing(std::string_view driver) {
    return SameName(driver, "offscreen") || SameName(driver, "dummy") || SameName(driver, "evdev");
}

// SDL_VIDEODRIVER names one driver, or several separated by commas.
bool UserChose(std::string_view driver) {
    const char* set = std::getenv("SDL_VIDEODRIVER");
    if (!set) return false;
    std::string_view names(set);
    while (!names.empty()) {
        const size_t comma = names.find(',');
        // For "x11,dummy" the first pass compares "x11" and drops four characters. The second
        // finds no comma, so substr takes all of "dummy" and the loop ends after it.
        if (SameName(names.substr(0, comma), driver)) return true;
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

WindowRenderer::WindowRenderer(const std::string& title, int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Platform::LogSink::Instance().Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    videoStarted_ = true;
    // With no display SDL may fall back to a driver that draws for no one; only a user who asked for it
    // gets that window.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && ShowsNothing(driver) && !UserChose(driver)) {
        Platform::LogSink::Instance().Error(std::string("No window: SDL's only video driver is \"") + driver +
                                            "\", which shows nothing");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Video has already been shut down here, so the destructor must not do it a second time.
        videoStarted_ = false;
        return;
    }
    // Start at the largest size that fits 90 % of the desktop, keeping the device's aspect.
    int shownWidth = width_, shownHeight = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // The 1.0 keeps the window from opening larger than the device. A 1080 x 1920 device on a
        // usable area of 1920 x 1080 gives min(1, 1.6, 0.50625), so the window opens at 546 x 972.
        const double scale = std::min({1.0, 0.9 * usable.w / width_, 0.9 * usable.h / height_});
        shownWidth = std::max(1, static_cast<int>(width_ * scale));
        shownHeight = std::max(1, static_cast<int>(height_ * scale));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth,
                               shownHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Platform::LogSink::Instance().Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Platform::LogSink::Instance().Error(std::string("No window renderer: ") + SDL_GetError());
        return;
    }
    SetSdlRenderer(renderer);
    // SDL now scales and letterboxes drawing in device pixels to whatever size the window has.
    SDL_RenderSetLogicalSize(renderer, width_, height_);
    // SDL starts with text input on; it runs only while a text field has the focus.
    SDL_StopTextInput();
}

bool WindowRenderer::ShowErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

WindowRenderer::~WindowRenderer() {
    // Teardown runs in the reverse order of the constructor, since the renderer depends on the
    // window and the window on video.
    SetSdlRenderer(nullptr);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (GetSdlRenderer()) SDL_RenderSetLogicalSize(GetSdlRenderer(), width_, height_);
}

void WindowRenderer::Present() {
    if (GetSdlRenderer()) SDL_RenderPresent(GetSdlRenderer());
}

void WindowRenderer::WaitForEvents(std::chrono::nanoseconds timeout) {
    if (!window_) return;
    // Whole milliseconds, rounded up so the wait does not end just short of the time.
    const auto ms =
        std::chrono::ceil<std::chrono::milliseconds>(std::max(timeout, std::chrono::nanoseconds{0}));
    // A wait lasts a minute at most, which also keeps the count within int, so a caller may get
    // control back before its timeout with no event queued.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(ms.count(), 60'000)));
}

bool WindowRenderer::HasPendingEvents() {
    if (!window_) return false;
    // SDL_HasEvents looks only at the queue, so new events must be gathered from the system first.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void WindowRenderer::PollEvents(InputSink& sink) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The flag is only ever raised here, so a later ordinary event cannot hide a lost picture;
        // TakePictureLost lowers it.
        if (SdlEventDelivery::Deliver(event, sink, keyboard_)) pictureLost_ = true;
    }
}

void WindowRenderer::SetTextInput(bool on) {
    // textInput_ starts false, matching the stop in the constructor, so repeated calls with the
    // same value never reach SDL.
    if (!window_ || on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine
