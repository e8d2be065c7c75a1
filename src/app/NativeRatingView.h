#pragma once
// The rating plug-in's star dialog over the game, while the desktop's plug-in holds a request: its
// title and message, five stars to choose from and its three buttons (neutral, negative, positive from
// left to right, as Android lays them out). A star press reports the rating change and keeps the dialog;
// a button answers it through the plug-in, so the answer comes back on the Java callback thread as on a
// phone. While it shows the back key is its cancel: the player's remind-me-later.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui/GuiSkin.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/RectF.h"
#include "platform/android/DesktopNativeRating.h"

namespace Engine {
class World;
}

namespace HeartsApp {

class NativeRatingView : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("HeartsApp.NativeRatingView")
public:
    static constexpr const char* ObjectName = "NativeRatingView";
    static constexpr int Stars = 5;
    static constexpr float FontScale = 0.04f;  // of the screen width
    static constexpr float WindowWidthShare = 0.86f;
    static constexpr float WindowHeightShare = 0.30f;
    static constexpr Engine::Color Shade{0, 0, 0, 0.55f};
    static constexpr const char* ChosenStar = "\u2605";
    static constexpr const char* OpenStar = "\u2606";

    static NativeRatingView& Create(Engine::World& world, Platform::Android::DesktopNativeRating& rating);
    // The one in the world, else null.
    static NativeRatingView* Find(Engine::World& world);

    bool Showing() const;
    std::optional<std::int64_t> ShownId() const;
    int ChosenStars() const { return stars_; }
    // The back key while the dialog shows: its cancel. True when it took the key.
    bool TakeBackKey();
    // Where the last pass drew the stars (left to right) and the buttons, in screen pixels.
    const std::vector<Engine::RectF>& StarButtons() const { return starRects_; }
    const std::optional<Engine::RectF>& PositiveButton() const { return positive_; }
    const std::optional<Engine::RectF>& NegativeButton() const { return negative_; }
    const std::optional<Engine::RectF>& NeutralButton() const { return neutral_; }

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;
    bool HasSomethingToDraw() const override { return Showing(); }

private:
    void Forget();

    Platform::Android::DesktopNativeRating* rating_ = nullptr;
    Engine::Gui::GuiSkin skin_;
    std::optional<std::int64_t> dialogId_;
    int stars_ = 0;
    std::vector<Engine::RectF> starRects_;
    std::optional<Engine::RectF> positive_;
    std::optional<Engine::RectF> negative_;
    std::optional<Engine::RectF> neutral_;
};

}  // namespace HeartsApp
