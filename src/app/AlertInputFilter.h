#pragma once
// Passes the window's input on to the scene, except the back key while a native alert or the star dialog
// shows: that goes to the dialog, never to the table's back-key stack.

#include "NativeAlertView.h"
#include "NativeRatingView.h"
#include "engine/Handle.h"
#include "engine/Input/InputSink.h"

namespace HeartsApp {

class AlertInputFilter final : public Engine::InputSink {
public:
    AlertInputFilter(Engine::InputSink& scene, NativeAlertView* alerts, NativeRatingView* rating = nullptr)
        : scene_(scene), alerts_(alerts), rating_(rating) {}

    void PointerPressed(Engine::Vector2 screenPixel) override { scene_.PointerPressed(screenPixel); }
    void PointerMoved(Engine::Vector2 screenPixel) override { scene_.PointerMoved(screenPixel); }
    void PointerReleased(Engine::Vector2 screenPixel) override { scene_.PointerReleased(screenPixel); }
    void BackKeyPressed() override {
        auto* alerts = alerts_.Get();
        if (alerts && alerts->Showing()) {
            alerts->TakeBackKey();
            return;
        }
        if (auto* rating = rating_.Get(); rating && rating->TakeBackKey()) return;
        scene_.BackKeyPressed();
    }
    void AppEventReported(Engine::AppEvent event) override { scene_.AppEventReported(event); }
    void TextEntered(std::string_view utf8) override { scene_.TextEntered(utf8); }
    void EditKeyPressed(Engine::EditKey key) override { scene_.EditKeyPressed(key); }
    void WheelScrolled(float notches) override { scene_.WheelScrolled(notches); }
    bool WantsText() const override { return scene_.WantsText(); }

private:
    Engine::InputSink& scene_;
    Engine::Handle<NativeAlertView> alerts_;
    Engine::Handle<NativeRatingView> rating_;
};

}  // namespace HeartsApp
