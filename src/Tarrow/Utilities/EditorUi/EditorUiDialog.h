#pragma once
// A plain dialog drawn with the engine's immediate-mode UI: what the desktop variants of the native
// dialogs show in place of a native one. One shared instance, made on the first Alert and afterwards only
// shown and hidden. The window fills the screen over a dimmed background; the font follows the screen
// width.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui/GuiSkin.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Handle.h"
#include "engine/Render/RectF.h"

namespace Tarrow::Utilities::EditorUi {

class EditorUiDialog : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("Tarrow.Utilities.EditorUi.EditorUiDialog")

public:
    static constexpr const char* ObjectName = "QVLibGUIDialog";
    static constexpr const char* BackgroundName = "QVLibGUIDialogBackground";
    static constexpr int SortingOrder = 100;
    static constexpr float FontScale = 0.03f;  // of the screen width
    // The default body's button and text widths: this share of the screen, at most this many pixels.
    static constexpr float BodyWidthFactor = 0.8f;
    static constexpr float BodyMaxWidth = 900;

    using Action = std::function<void()>;

    // The shared dialog in the running world; made when there is none or its object was destroyed.
    static EditorUiDialog& Instance();
    static EditorUiDialog& Create();
    // Shows the dialog with these texts; actions match the buttons by index (an entry may be empty).
    static void Alert(std::string title, std::string message, std::optional<std::vector<std::string>> buttonList,
                      std::optional<std::vector<Action>> actionList);
    // Hides it; it stays for the next Alert.
    void Close();

    float GetWindowWidth() const { return windowRect.width; }
    float GetWindowHeight() const { return windowRect.height; }
    const Engine::Gui::GuiSkin& GetGUISkin();

    std::string Title;
    std::string Message;
    std::optional<std::vector<std::string>> ButtonList;
    std::optional<std::vector<Action>> ActionList;

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;

protected:
    void Awake() override;
    // The window's body: title, message and buttons.
    virtual void OnGUIWindow(Engine::Gui::ImmediateGui& gui);
    virtual void AdjustFontBasedOnScreen(const Engine::Gui::ImmediateGui& gui);
    virtual void AdjustWindowBasedOnScreen(const Engine::Gui::ImmediateGui& gui);

    void DrawTitle(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth);
    void DrawMessage(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth);
    void DrawButtons(Engine::Gui::ImmediateGui& gui, float widthFactor, float maxWidth);

    Engine::RectF windowRect;
    std::optional<Engine::Gui::GuiSkin> guiSkin;

private:
    static Engine::Handle<EditorUiDialog>& Shared();
};

}  // namespace Tarrow::Utilities::EditorUi
