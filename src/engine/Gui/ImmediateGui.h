#pragma once
// The immediate-mode UI of developer tools: a drawer describes its controls anew on every GUI pass, and a
// button answers true on the pass in which a press lands on it. Controls stack top to bottom inside a
// window (or, outside any window, from the screen's top-left corner); horizontal groups put them side by
// side and flexible space takes what a group has left over.
//
// Each drawer's OnGUI runs twice per pass, as the engine's layout and repaint events: the first sweep only
// measures (buttons answer false, nothing is drawn), the second places, draws and reports the press. A
// drawer must describe the same controls in both sweeps; act only on what a control returns.
//
// Pixels of the screen, origin at the top-left corner, y downwards.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gui/GuiCommand.h"
#include "engine/Gui/GuiLayoutOption.h"
#include "engine/Gui/GuiSkin.h"
#include "engine/Math/Vector2.h"

namespace Engine {
class Font;
class Texture;
}

namespace Engine::Gui {

class ImmediateGui {
public:
    ImmediateGui(float screenWidth, float screenHeight, const Font* font, std::optional<Vector2> press);

    float ScreenWidth() const { return screenWidth_; }
    float ScreenHeight() const { return screenHeight_; }

    // Runs one drawer's description through both sweeps with the default skin and controls enabled.
    void Run(const std::function<void(ImmediateGui&)>& describe);

    // A panel at `rect` with its title on top and `body`'s controls stacked inside; returns the rect.
    RectF Window(int id, const RectF& rect, std::string_view title, const std::function<void()>& body);
    void Box(std::string_view text, const GuiLayoutOption& option = {});
    void Label(std::string_view text, const GuiLayoutOption& option = {});
    // Lines split at line breaks.
    void TextArea(std::string_view text, const GuiLayoutOption& option = {});
    bool Button(std::string_view text, const GuiLayoutOption& option = {});
    // The new value: flipped when pressed.
    bool Toggle(bool value, std::string_view text, const GuiLayoutOption& option = {});
    void Space(float pixels);
    void FlexibleSpace();
    void BeginHorizontal();
    void EndHorizontal();
    void BeginVertical();
    void EndVertical();
    // A filled rectangle at a fixed place, outside the layout (outlines and markers).
    void DrawRect(const RectF& rect, Color color);
    // A whole texture over a fixed place, turned clockwise by quarter turns (the picture's own width and
    // height swap places in `rect` for odd turns).
    void DrawTexture(const RectF& rect, std::shared_ptr<const Texture> texture, int quarterTurns = 0);
    // The rectangle's border, `thickness` pixels wide, inside its edges.
    void DrawOutline(const RectF& rect, Color color, float thickness);
    // A rectangle given with the origin at the bottom-left corner (the safe area's form), in GUI pixels.
    RectF FromBottomLeft(const RectF& rect) const {
        return {rect.x, screenHeight_ - rect.y - rect.height, rect.width, rect.height};
    }

    // Controls after this take presses (true) or are drawn dimmed and never answer (false).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    GuiSkin& Skin() { return skin_; }
    void SetSkin(const GuiSkin& skin) { skin_ = skin; }

    // A press landed on a control this pass.
    bool PressTaken() const { return pressTaken_; }
    const std::vector<GuiCommand>& Commands() const { return commands_; }
    // Windows and pressable controls drawn so far.
    const std::vector<RectF>& Covered() const { return covered_; }
    std::vector<GuiCommand> TakeCommands() { return std::move(commands_); }

private:
    enum class Sweep { Layout, Repaint };
    enum class NodeKind { Control, Space, Flexible, Horizontal, Vertical };
    struct Node {
        NodeKind kind = NodeKind::Control;
        float width = 0;  // natural size
        float height = 0;
        std::optional<float> fixedWidth;
        std::optional<float> maxWidth;
        std::vector<size_t> children;
        RectF rect;
    };

    static Node MakeNode(NodeKind kind);
    // Layout sweep: adds a node under the open group. Repaint sweep: the placed rect of the next node, or
    // an empty one when the drawer described other controls than in its layout sweep.
    RectF Leaf(NodeKind kind, float width, float height, const GuiLayoutOption& option);
    void BeginGroup(NodeKind kind);
    void EndGroup();
    bool ParentIsHorizontal() const;
    void Measure(size_t index);
    void Arrange(size_t index, const RectF& rect);

    float LineHeight(float fontSize) const;
    float TextWidth(std::string_view text, float fontSize) const;
    void Fill(const RectF& rect, Color color);
    void Text(const RectF& rect, std::string_view text, const GuiStyle& style, GuiCommand::Align align);
    // One line of text in its style's padded box: a box or a label.
    void TextControl(std::string_view text, const GuiStyle& style, GuiCommand::Align align,
                     const GuiLayoutOption& option);
    bool Pressed(const RectF& rect);

    float screenWidth_;
    float screenHeight_;
    const Font* font_;
    std::optional<Vector2> press_;
    bool pressTaken_ = false;
    bool enabled_ = true;
    GuiSkin skin_;
    Sweep sweep_ = Sweep::Layout;
    std::vector<Node> nodes_;
    std::vector<size_t> open_;  // groups being described, innermost last
    std::vector<std::pair<size_t, RectF>> roots_;
    size_t cursor_ = 0;
    bool mismatch_ = false;
    std::vector<GuiCommand> commands_;
    std::vector<RectF> covered_;
};

}  // namespace Engine::Gui
