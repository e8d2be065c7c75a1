/*
 * Builds a tree of sized nodes from a drawer's calls, places it, then replays the same calls to
 * turn the placed rectangles into draw commands. In the layout sweep nodes are appended in call
 * order; Measure then sums sizes from the children up and Arrange hands out rectangles from the
 * roots down. In the repaint sweep a cursor walks the nodes, so a control is tied to its rectangle
 * by its position in the call order alone. Nodes are rebuilt for each Run, while commands, covered
 * rectangles and the taken press carry over from one drawer to the next.
 */
#include "engine/Gui/ImmediateGui.h"

#include <algorithm>

#include "engine/Text/Font.h"
#include "platform/LogSink.h"

namespace Engine::Gui {

namespace {

Color Dimmed(Color color, bool enabled, float alpha) {
    if (!enabled) color.a *= alpha;
    return color;
}

// At least one line comes back: "" gives one empty line and "a\n" gives "a" and "". The views
// point into `text`, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

ImmediateGui::Node ImmediateGui::MakeNode(NodeKind kind) {
    Node node;
    node.kind = kind;
    return node;
}

ImmediateGui::ImmediateGui(float screenWidth, float screenHeight, const Font* font,
                           std::optional<Vector2> press)
    : screenWidth_(screenWidth), screenHeight_(screenHeight), font_(font), press_(press) {}

void ImmediateGui::Run(const std::function<void(ImmediateGui&)>& describe) {
    nodes_.clear();
    roots_.clear();
    open_.clear();
    mismatch_ = false;
    // Controls outside any window stack from the screen's top-left corner.
    nodes_.push_back(MakeNode(NodeKind::Vertical));
    roots_.emplace_back(0, RectF{0, 0, screenWidth_, screenHeight_});

    sweep_ = Sweep::Layout;
    skin_ = {};
    enabled_ = true;
    open_.push_back(0);
    describe(*this);
    open_.clear();
    // Arrange reads the sizes Measure leaves, so the order matters. A window is a root of its own
    // and no group's child, so it takes no room where it is called. Both steps use the spacing the
    // layout sweep ended with, for all groups.
    for (const auto& [root, rect] : roots_) {
        Measure(root);
        Arrange(root, rect);
    }

    sweep_ = Sweep::Repaint;
    // The drawer may have changed the skin or the enabled state in the first sweep; the second
    // must start from the same state.
    skin_ = {};
    enabled_ = true;
    // Node 0 is the screen's root, which no call of the drawer made, so the first described
    // control is node 1.
    cursor_ = 1;
    open_.push_back(0);
    describe(*this);
    open_.clear();
    if (mismatch_)
        Platform::LogSink::Instance().Error(
            "ImmediateGui: a drawer described other controls in its repaint sweep than in its layout sweep");
}

RectF ImmediateGui::Window(int /*id*/, const RectF& rect, std::string_view title,
                           const std::function<void()>& body) {
    const GuiStyle& style = skin_.window;
    const float titleHeight = title.empty() ? 0 : LineHeight(style.fontSize) + style.padding;
    if (sweep_ == Sweep::Layout) {
        nodes_.push_back(MakeNode(NodeKind::Vertical));
        const size_t root = nodes_.size() - 1;
        // The body's area is the rect less padding and title. With padding 8 and a title height of
        // 28, a 200 x 150 window at (10, 10) leaves 184 x 106 at (18, 46).
        roots_.emplace_back(root, RectF{rect.x + style.padding, rect.y + style.padding + titleHeight,
                                        std::max(0.0f, rect.width - 2 * style.padding),
                                        std::max(0.0f, rect.height - 2 * style.padding - titleHeight)});
        open_.push_back(root);
        body();
        open_.pop_back();
        return rect;
    }
    // The rect comes from the caller, but the window's node must still be stepped over, or the
    // body's controls would be matched one node too early.
    if (cursor_ >= nodes_.size() || nodes_[cursor_].kind != NodeKind::Vertical) mismatch_ = true;
    ++cursor_;
    covered_.push_back(rect);
    Fill(rect, style.background);
    if (!title.empty())
        Text({rect.x, rect.y + style.padding / 2, rect.width, titleHeight}, title, style,
             GuiCommand::Align::Center);
    body();
    return rect;
}

void ImmediateGui::TextControl(std::string_view text, const GuiStyle& style, GuiCommand::Align align,
                               const GuiLayoutOption& option) {
    // Called in both sweeps: it adds the node in the first and fetches the placed rectangle in the
    // second, so it has to come before the return.
    const RectF rect = Leaf(NodeKind::Control, TextWidth(text, style.fontSize) + 2 * style.padding,
                            LineHeight(style.fontSize) + 2 * style.padding, option);
    if (sweep_ == Sweep::Layout) return;
    Fill(rect, style.background);
    Text(rect, text, style, align);
}

void ImmediateGui::Box(std::string_view text, const GuiLayoutOption& option) {
    TextControl(text, skin_.box, GuiCommand::Align::Center, option);
}

void ImmediateGui::Label(std::string_view text, const GuiLayoutOption& option) {
    TextControl(text, skin_.label, GuiCommand::Align::Left, option);
}

void ImmediateGui::TextArea(std::string_view text, const GuiLayoutOption& option) {
    const GuiStyle& style = skin_.textArea;
    const auto lines = Lines(text);
    float widest = 0;
    for (auto line : lines) widest = std::max(widest, TextWidth(line, style.fontSize));
    const float lineHeight = LineHeight(style.fontSize);
    const RectF rect = Leaf(NodeKind::Control, widest + 2 * style.padding,
                            lineHeight * static_cast<float>(lines.size()) + 2 * style.padding, option);
    if (sweep_ == Sweep::Layout) return;
    Fill(rect, style.background);
    float y = rect.y + style.padding;
    for (auto line : lines) {
        // Text is centred vertically in its rect, so padding added above and below leaves the line
        // where it was. With padding 4, line height 20 and y 104, the strip runs from 100 to 128
        // and its middle, 114, is that of 104 to 124.
        Text({rect.x, y - style.padding, rect.width, lineHeight + 2 * style.padding}, line, style,
             GuiCommand::Align::Left);
        y += lineHeight;
    }
}

bool ImmediateGui::Button(std::string_view text, const GuiLayoutOption& option) {
    const GuiStyle& style = skin_.button;
    const RectF rect = Leaf(NodeKind::Control, TextWidth(text, style.fontSize) + 2 * style.padding,
                            LineHeight(style.fontSize) + 2 * style.padding, option);
    if (sweep_ == Sweep::Layout) return false;
    Fill(rect, style.background);
    Text(rect, text, style, GuiCommand::Align::Center);
    return Pressed(rect);
}

bool ImmediateGui::Toggle(bool value, std::string_view text, const GuiLayoutOption& option) {
    const GuiStyle& style = skin_.toggle;
    const float mark = LineHeight(style.fontSize);
    // Three paddings: before the mark, between mark and text, and after the text. With padding 6,
    // mark 20 and text 50 the width is 88: mark from 6 to 26, text from 32 to 82.
    const RectF rect = Leaf(NodeKind::Control, mark + TextWidth(text, style.fontSize) + 3 * style.padding,
                            mark + 2 * style.padding, option);
    if (sweep_ == Sweep::Layout) return value;
    const RectF box{rect.x + style.padding, rect.y + style.padding, mark, mark};
    Fill(box, style.background);
    if (value) {
        const float inset = mark / 4;
        Fill({box.x + inset, box.y + inset, mark - 2 * inset, mark - 2 * inset}, style.text);
    }
    Text({box.Right(), rect.y, std::max(0.0f, rect.Right() - box.Right()), rect.height}, text, style,
         GuiCommand::Align::Left);
    return Pressed(rect) ? !value : value;
}

// The gap has size only along its parent's direction, so it does not make the group thicker: 10 in
// a row is 10 wide and 0 high. The skin's spacing still applies around it.
void ImmediateGui::Space(float pixels) {
    const bool row = ParentIsHorizontal();
    Leaf(NodeKind::Space, row ? pixels : 0, row ? 0 : pixels, {});
}

void ImmediateGui::FlexibleSpace() {
    Leaf(NodeKind::Flexible, 0, 0, {});
}

void ImmediateGui::BeginHorizontal() {
    BeginGroup(NodeKind::Horizontal);
}

void ImmediateGui::EndHorizontal() {
    EndGroup();
}

void ImmediateGui::BeginVertical() {
    BeginGroup(NodeKind::Vertical);
}

void ImmediateGui::EndVertical() {
    EndGroup();
}

void ImmediateGui::DrawRect(const RectF& rect, Color color) {
    if (sweep_ == Sweep::Repaint) Fill(rect, color);
}

void ImmediateGui::DrawTexture(const RectF& rect, std::shared_ptr<const Texture> texture, int quarterTurns) {
    if (sweep_ != Sweep::Repaint || !texture || rect.width <= 0 || rect.height <= 0) return;
    GuiCommand command;
    command.kind = GuiCommand::Kind::Picture;
    command.rect = rect;
    command.color = Dimmed(Color::White(), enabled_, skin_.disabledAlpha);
    command.texture = std::move(texture);
    // The remainder of a negative number is negative or zero in C++, hence the second step: -1
    // becomes 3, and 5 becomes 1.
    command.quarterTurns = ((quarterTurns % 4) + 4) % 4;
    commands_.push_back(std::move(command));
}

void ImmediateGui::DrawOutline(const RectF& rect, Color color, float thickness) {
    // Capped at half the shorter side so opposite edges cannot overlap. The side strips below
    // leave out the corners, which a translucent colour would otherwise paint twice.
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    if (t <= 0) return;
    DrawRect({rect.x, rect.y, rect.width, t}, color);
    DrawRect({rect.x, rect.Bottom() - t, rect.width, t}, color);
    DrawRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    DrawRect({rect.Right() - t, rect.y + t, t, rect.height - 2 * t}, color);
}

RectF ImmediateGui::Leaf(NodeKind kind, float width, float height, const GuiLayoutOption& option) {
    if (sweep_ == Sweep::Layout) {
        Node node = MakeNode(kind);
        node.width = width;
        node.height = height;
        node.fixedWidth = option.width;
        node.maxWidth = option.maxWidth;
        nodes_.push_back(std::move(node));
        // Children are kept as indices because nodes_ may move its elements as it grows.
        if (!open_.empty()) nodes_[open_.back()].children.push_back(nodes_.size() - 1);
        return {};
    }
    // The cursor advances even on a mismatch, so one call still uses up one node and BeginGroup
    // can rely on cursor_ - 1.
    if (cursor_ >= nodes_.size() || nodes_[cursor_].kind != kind) {
        mismatch_ = true;
        ++cursor_;
        return {};
    }
    return nodes_[cursor_++].rect;
}

void ImmediateGui::BeginGroup(NodeKind kind) {
    if (sweep_ == Sweep::Layout) {
        Leaf(kind, 0, 0, {});
        open_.push_back(nodes_.size() - 1);
        return;
    }
    Leaf(kind, 0, 0, {});
    open_.push_back(cursor_ - 1);
}

void ImmediateGui::EndGroup() {
    // The root group stays open: an unmatched end is ignored.
    if (open_.size() > 1) open_.pop_back();
}

bool ImmediateGui::ParentIsHorizontal() const {
    if (open_.empty()) return false;
    const size_t parent = open_.back();
    return parent < nodes_.size() && nodes_[parent].kind == NodeKind::Horizontal;
}

// Sets natural sizes, children first. A row of 50 x 20 and 30 x 26 with spacing 4 becomes 84 x 26.
// Width options are applied last, so they override the sum, and the maximum wins over a fixed
// width.
void ImmediateGui::Measure(size_t index) {
    Node& node = nodes_[index];
    if (node.kind == NodeKind::Horizontal || node.kind == NodeKind::Vertical) {
        const bool row = node.kind == NodeKind::Horizontal;
        float along = 0, across = 0;
        for (size_t i = 0; i < node.children.size(); ++i) {
            Measure(node.children[i]);
            const Node& child = nodes_[node.children[i]];
            along += (row ? child.width : child.height) + (i > 0 ? skin_.spacing : 0);
            across = std::max(across, row ? child.height : child.width);
        }
        node.width = row ? along : across;
        node.height = row ? across : along;
    }
    if (node.fixedWidth) node.width = *node.fixedWidth;
    if (node.maxWidth) node.width = std::min(node.width, *node.maxWidth);
}

void ImmediateGui::Arrange(size_t index, const RectF& rect) {
    Node& node = nodes_[index];
    node.rect = rect;
    if (node.kind != NodeKind::Horizontal && node.kind != NodeKind::Vertical) return;
    const bool row = node.kind == NodeKind::Horizontal;
    float fixed = 0;
    int flexible = 0;
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node& child = nodes_[node.children[i]];
        if (child.kind == NodeKind::Flexible) ++flexible;
        fixed += (row ? child.width : child.height) + (i > 0 ? skin_.spacing : 0);
    }
    const float room = row ? rect.width : rect.height;
    // Flexible children measured 0, so what is left is split evenly among them. In a row 200 wide,
    // two 50-wide buttons around one flexible space use 108 with two spacings of 4; the space gets
    // 92 and the second button ends at 200. When the content is too long the share is 0 and
    // nothing shrinks.
    const float share = flexible > 0 ? std::max(0.0f, room - fixed) / static_cast<float>(flexible) : 0;
    float at = row ? rect.x : rect.y;
    for (const size_t childIndex : node.children) {
        const Node& child = nodes_[childIndex];
        RectF place;
        if (row) {
            const float width = child.kind == NodeKind::Flexible ? share : child.width;
            const bool group = child.kind == NodeKind::Horizontal || child.kind == NodeKind::Vertical;
            // A nested group gets the row's full height, so flexible space inside it has room to
            // grow; a plain control keeps its own height at the top.
            place = {at, rect.y, width, group ? rect.height : child.height};
            at += width + skin_.spacing;
        } else {
            const float height = child.kind == NodeKind::Flexible ? share : child.height;
            // In a column a child without width options stretches to the full width, whatever its
            // natural width. That also gives a nested row leftover width to share out.
            float width = child.fixedWidth.value_or(rect.width);
            if (child.maxWidth) width = std::min(width, *child.maxWidth);
            place = {rect.x, at, width, height};
            at += height + skin_.spacing;
        }
        Arrange(childIndex, place);
    }
}

float ImmediateGui::LineHeight(float fontSize) const {
    // Without a font, Font's fallback metrics stand in, here and in TextWidth, so layout still
    // works.
    return font_ ? font_->LineHeight(fontSize) : Font::FallbackLineHeight(fontSize);
}

float ImmediateGui::TextWidth(std::string_view text, float fontSize) const {
    return font_ ? font_->Width(text, false, false, fontSize) : Font::FallbackWidth(text, fontSize);
}

void ImmediateGui::Fill(const RectF& rect, Color color) {
    color = Dimmed(color, enabled_, skin_.disabledAlpha);
    // Invisible fills leave no command, such as the clear background of a default label.
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    GuiCommand command;
    command.rect = rect;
    command.color = color;
    commands_.push_back(std::move(command));
}

void ImmediateGui::Text(const RectF& rect, std::string_view text, const GuiStyle& style,
                        GuiCommand::Align align) {
    if (text.empty()) return;
    // Left-aligned text starts after the padding, centred text uses the whole rect. The clip stays
    // the full rect, so long text may run into the right padding but is cut at the edge.
    const float padding = align == GuiCommand::Align::Left ? style.padding : 0;
    GuiCommand command;
    command.kind = GuiCommand::Kind::Text;
    command.rect = {rect.x + padding, rect.y, std::max(0.0f, rect.width - padding), rect.height};
    command.color = Dimmed(style.text, enabled_, skin_.disabledAlpha);
    command.text = std::string(text);
    command.fontSize = style.fontSize;
    command.align = align;
    command.clip = rect;
    commands_.push_back(std::move(command));
}

bool ImmediateGui::Pressed(const RectF& rect) {
    // Recorded before the checks, so a disabled control still covers its place. The first enabled
    // control described under the press takes it, and pressTaken_ outlasts Run, so one press
    // answers at most one control across all drawers of the pass.
    covered_.push_back(rect);
    if (!enabled_ || pressTaken_ || !press_ || !rect.Contains(press_->x, press_->y)) return false;
    pressTaken_ = true;
    return true;
}

}  // namespace Engine::Gui
