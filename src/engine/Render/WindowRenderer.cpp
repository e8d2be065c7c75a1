#include "engine/Render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/Input/InputSink.h"
#include "engine/Input/Keyboard.h"
#include "platform/LogSink.h"

namespace Engine {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Platform::LogSink::Instance().Error(std::string("No window: ") + SDL_GetError());
        return;
    }
    videoStarted_ = true;
    // Start at the largest size that fits 90 % of the desktop, keeping the device's aspect.
    int shownWidth = width_, shownHeight = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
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
    SDL_RenderSetLogicalSize(renderer, width_, height_);
}

bool WindowRenderer::ShowErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

WindowRenderer::~WindowRenderer() {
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
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(ms.count(), 60'000)));
}

bool WindowRenderer::HasPendingEvents() {
    if (!window_) return false;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void WindowRenderer::PollEvents(InputSink& sink) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    sink.PointerPressed(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                sink.PointerMoved({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    sink.PointerReleased(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) sink.BackKeyPressed();
                else if (keyboard_ && !event.key.repeat && event.key.keysym.sym > SDLK_SPACE &&
                         event.key.keysym.sym < 127)
                    keyboard_->Press(static_cast<char>(event.key.keysym.sym));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN)
                    pictureLost_ = true;
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    sink.AppEventReported(AppEvent::Minimized);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) sink.AppEventReported(AppEvent::Restored);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    sink.AppEventReported(AppEvent::FocusLost);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    sink.AppEventReported(AppEvent::FocusGained);
                break;
            case SDL_QUIT:
                sink.AppEventReported(AppEvent::CloseRequested);
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine
