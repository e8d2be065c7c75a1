#pragma once
// The desktop back end: an SDL window showing the device screen scaled to fit (letterboxed). Resizing the
// window rescales the view; the device's own size changes only through Resize (its profile). Pointer
// positions are reported in device pixels.

#include <chrono>
#include <string>
#include <utility>

#include "engine/Render/SdlRenderer.h"

struct SDL_Window;

namespace Engine {

class Keyboard;

class WindowRenderer final : public SdlRenderer {
public:
    // A window that fits the desktop; IsOpen is false (logged) when SDL has no display.
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    // A modal error box, for a failure that ends the app before any window opens; false when there is
    // no display to show it on.
    static bool ShowErrorBox(const std::string& title, const std::string& text);

    bool IsOpen() const { return window_ != nullptr; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) override;
    void PollEvents(InputSink& sink) override;
    bool HasPendingEvents() override;
    bool TakePictureLost() override { return std::exchange(pictureLost_, false); }
    void SetTextInput(bool on) override;
    // Sleeps until an event is queued or `timeout` has passed (the event stays queued).
    void WaitForEvents(std::chrono::nanoseconds timeout);
    // Where printable key-downs go (none: nowhere).
    void SetKeyboard(Keyboard* keyboard) { keyboard_ = keyboard; }

private:
    void Present() override;

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    bool pictureLost_ = false;
    bool textInput_ = false;
    Keyboard* keyboard_ = nullptr;
};

}  // namespace Engine
