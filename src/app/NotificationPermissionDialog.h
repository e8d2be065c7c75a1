#pragma once
// Android's notification-permission question, drawn over the game while the desktop's permission
// request waits for the person's answer: "Allow" or "Don't allow". The answer goes back to the request,
// which delivers it on the Java side's thread as Android would. Lives across scene loads.

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Gui/GuiSkin.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/RectF.h"
#include "platform/android/AndroidPermissions.h"

namespace Engine {
class World;
}

namespace HeartsApp {

class NotificationPermissionDialog : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("HeartsApp.NotificationPermissionDialog")
public:
    static constexpr const char* ObjectName = "NotificationPermissionDialog";
    static constexpr float FontScale = 0.04f;     // of the screen width
    static constexpr float WindowWidthShare = 0.84f;
    static constexpr float WindowHeightShare = 0.22f;
    static constexpr Engine::Color Shade{0, 0, 0, 0.55f};

    static NotificationPermissionDialog& Create(Engine::World& world,
                                                std::shared_ptr<Platform::Android::AndroidPermissions> permissions,
                                                std::string appName);

    bool Showing() const;
    // Where the last pass drew the two buttons, in screen pixels from the top-left corner.
    const std::optional<Engine::RectF>& AllowButton() const { return allow_; }
    const std::optional<Engine::RectF>& DenyButton() const { return deny_; }

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;
    bool HasSomethingToDraw() const override { return Showing(); }

private:
    std::shared_ptr<Platform::Android::AndroidPermissions> permissions_;
    std::string appName_;
    Engine::Gui::GuiSkin skin_;
    std::optional<Engine::RectF> allow_;
    std::optional<Engine::RectF> deny_;
};

}  // namespace HeartsApp
