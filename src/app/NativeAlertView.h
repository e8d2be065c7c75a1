#pragma once
// Shows the alert plug-in's waiting alerts over the game, one at a time in request order, drawn with the
// immediate-mode fallback dialog. A button press answers the alert through the plug-in, so its answer
// comes back on the Java callback thread as on a phone. While an alert shows, the back key belongs to
// it: a notice takes it as its button, a question ignores it, and the table never sees it.

#include <cstdint>
#include <optional>

#include "Tarrow/Utilities/EditorUi/EditorUiDialog.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "platform/android/DesktopNativeAlert.h"

namespace HeartsApp {

class NativeAlertView final : public Engine::Component {
    ENGINE_TYPE_NAME("HeartsApp.NativeAlertView")

public:
    static constexpr const char* ObjectName = "NativeAlertView";

    // The one in the world, else null.
    static NativeAlertView* Find(Engine::World& world) { return world.FindObjectOfType<NativeAlertView>(); }

    void SetAlerts(Platform::Android::DesktopNativeAlert* alerts) { alerts_ = alerts; }

    bool Showing() const;
    std::optional<std::int64_t> ShownId() const { return shown_; }
    // The back key while an alert shows: true when the alert took it.
    bool TakeBackKey();

protected:
    void Update() override;

private:
    void Show(const Platform::Android::DesktopNativeAlert::Alert& alert);
    void Answer(std::int64_t id, Platform::Android::DesktopNativeAlert::Response response);

    Platform::Android::DesktopNativeAlert* alerts_ = nullptr;
    std::optional<std::int64_t> shown_;
    bool shownIsNotice_ = false;
    Engine::Handle<Tarrow::Utilities::EditorUi::EditorUiDialog> dialog_;
};

}  // namespace HeartsApp
