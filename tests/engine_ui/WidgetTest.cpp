/*
 * Drives buttons, toggles, input fields, scroll views, dropdowns and templates with pointer
 * presses, typed text and the wheel, and checks their state, their notifications and, for images,
 * the pixels drawn. Widgets are made from Box() on the fixture's canvas, apart from those of the
 * template test, and children are placed by screen position too. Input goes through events, which
 * brings it to the widget under the pointer or to the one selected. Listeners count or collect
 * what they receive, so missing and surplus notifications both show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/Ui/UiTemplate.h"

using namespace Engine::Ui;
using ::testing::ElementsAre;

namespace {

using WidgetTest = UiSceneFixture;

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
    auto& object = Box("Button", 100, 100, 200, 100);
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Tap({150, 150});
    button.OnClick().Invoke();  // from code, as a copy's rewiring or a test does
    EXPECT_EQ(clicks, 2);
    button.SetInteractable(false);
    // Two separate blocks are tried: first the button's own flag, then, with that flag on again, a
    // CanvasGroup on the same object. Neither tap may raise the count.
    Tap({150, 150});
    button.SetInteractable(true);
    object.AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    // The button's own flag is on here, so the disabled tint comes from the group alone.
    EXPECT_EQ(button.TintFor({1, 1, 1, 1}).a, button.DisabledColor().a);
    button.OnClick().RemoveAllListeners();
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
}

TEST_F(WidgetTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto& group = canvasObject.AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x = 100, 300 and 500 and are 100 wide, so a tap at 150 hits the
        // first and one at 350 the second.
        auto& object = Box(("T" + std::to_string(i)).c_str(), 100 + 200 * i, 100, 100, 100);
        auto& toggle = object.AddComponent<Toggle>();
        toggle.OnValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        // Joining the group switches nothing: the recorded changes begin with the first tap.
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    Tap({150, 150});
    Tap({350, 150});
    // The group switches the old toggle off, and reports it, before the new one reports that it is
    // on.
    EXPECT_THAT(changes, ElementsAre("0+", "0-", "1+"));
    Tap({350, 150});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    group.SetAllowSwitchOff(true);
    Tap({350, 150});
    EXPECT_FALSE(group.AnyTogglesOn());
    changes.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(toggles[2]->IsOn());
}

TEST_F(WidgetTest, InputFieldTakesTextWhileSelectedUpToItsLimit) {
    auto& object = Box("Name", 100, 100, 400, 80);
    auto& field = object.AddComponent<InputField>();
    auto& label = Box("Text", 100, 100, 400, 80, &object).AddComponent<Text>();
    field.SetTextComponent(&label);
    field.SetCharacterLimit(5);
    std::vector<std::string> values;
    field.OnValueChanged().AddListener([&](const std::string& v) { values.push_back(v); });

    // No field is selected yet, so the text reaches none.
    events.TextEntered("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap({150, 150});
    EXPECT_TRUE(field.IsFocused());
    events.TextEntered("Zo");
    events.TextEntered("\xC3\xAB");  // ë, two bytes, one character
    events.TextEntered("\xFF");      // not UTF-8: refused
    events.TextEntered("<b>bold");   // cut at five characters
    // Z, o, ë, < and b are five characters in six bytes, so the limit counts characters.
    EXPECT_EQ(field.GetText(), "Zo\xC3\xAB<b");
    events.EditKeyPressed(Engine::EditKey::Backspace);
    events.EditKeyPressed(Engine::EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "Zo\xC3\xAB");
    events.EditKeyPressed(Engine::EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "Zo");
    EXPECT_EQ(label.GetText(), "Zo");
    EXPECT_FALSE(label.RichTextEnabled());  // shown as typed
    // Three accepted entries and three erasures. The text sent before the selection and the
    // refused byte notify no one.
    EXPECT_EQ(values.size(), 6u);

    // The caret moves by whole characters; typing and erasing happen there.
    events.EditKeyPressed(Engine::EditKey::Home);
    events.TextEntered("\xC3\x89");  // É, before the Z
    events.EditKeyPressed(Engine::EditKey::Right);
    // The text is ÉZo and Right has moved the caret past the Z, so Delete takes the o ahead of it.
    events.EditKeyPressed(Engine::EditKey::Delete);
    EXPECT_EQ(field.GetText(), "\xC3\x89Z");
    events.EditKeyPressed(Engine::EditKey::Left);
    // Left has put the caret between É and Z, so Backspace takes the É, both its bytes at once.
    events.EditKeyPressed(Engine::EditKey::Backspace);
    EXPECT_EQ(field.GetText(), "Z");
    EXPECT_EQ(field.Caret(), 0u);
    events.EditKeyPressed(Engine::EditKey::Enter);  // the editing ends
    EXPECT_FALSE(events.WantsText());
    events.TextEntered("x");
    EXPECT_EQ(field.GetText(), "Z");

    Tap({150, 150});
    EXPECT_TRUE(events.WantsText());
    Tap({900, 900});  // a press elsewhere ends the selection
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetTest, ScrollViewDragsItsContentWithinTheEndsAndSwallowsChildClicks) {
    auto& view = Box("Scroll View", 100, 100, 300, 400);
    auto& scroll = view.AddComponent<ScrollRect>();
    // Content of 1000 in a view of 400 leaves 600 to scroll. Position 1 shows the top and 0 the
    // bottom.
    auto& content = Box("Content", 100, 100, 300, 1000, &view);
    scroll.SetContent(content.GetComponent<RectTransform>());
    int clicks = 0;
    Box("Row", 100, 120, 300, 80, &content).AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);  // the top shows

    Drag({200, 400}, {200, 100});  // finger up 300 px
    EXPECT_EQ(clicks, 0);
    // 300 of the 600 pixels, so the position falls from 1 to 0.5.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5, 1e-4);
    // Asks for 340 pixels when only 300 are left.
    Drag({200, 450}, {200, 110});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);  // stopped at the bottom
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25, 1e-4);
    // At 0.25 the view is 0.75 of the range below the top, so the content has moved up by 450.
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 0.75 * 600,
                1e-3);  // up from the top

    // The wheel moves the view under the pointer, over a row as well, within the ends.
    events.PointerMoved({200, 300});
    events.WheelScrolled(1);
    // A step of the wheel moves the content by ScrollSensitivity() units, which the range of 600
    // turns into a normalized step.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25 + scroll.ScrollSensitivity() / 600, 1e-4);
    events.WheelScrolled(-30);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    events.PointerMoved({600, 300});  // beside the view
    events.WheelScrolled(3);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, DropdownOpensAListAndPicksAnOption) {
    auto& object = Box("Dropdown", 100, 100, 300, 60);
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& caption = Box("Caption", 100, 100, 300, 60, &object).AddComponent<Text>();
    dropdown.SetCaption(&caption);
    dropdown.AddOptions({"Easy", "Normal", "Hard"});
    // Adding options to an empty dropdown selects the first and fills the caption, without a tap.
    EXPECT_EQ(caption.GetText(), "Easy");
    std::vector<int> picked;
    dropdown.OnValueChanged().AddListener([&](int v) { picked.push_back(v); });

    Tap({150, 130});
    EXPECT_TRUE(dropdown.IsExpanded());
    // The rows are as high as the dropdown, 60, and begin at its lower edge, y = 160. The third
    // spans 280 to 340, and 310 is its middle.
    Tap({150, 160 + 2 * 60 + 30});  // the third row below the dropdown
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_THAT(picked, ElementsAre(2));
    EXPECT_EQ(caption.GetText(), "Hard");

    Tap({150, 130});
    Tap({900, 900});  // the blocker closes it
    EXPECT_FALSE(dropdown.IsExpanded());
    // An index past the end is held to the last option, 2, which is also the current one.
    dropdown.SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(picked, ElementsAre(2));
}

TEST_F(WidgetTest, TemplateCopiesPointIntoThemselvesAndTakeASiblingIndex) {
    const UiTemplate row([](Engine::World& world, Engine::GameObject* parent) -> Engine::GameObject& {
        auto& root = world.CreateObject("Row", parent);
        root.AddComponent<RectTransform>().SetSizeDelta({100, 40});
        auto& label = world.CreateObject("Label", &root).AddComponent<Text>();
        auto& toggle = root.AddComponent<Toggle>();
        // Wires the toggle to the label made in the same call, so every copy needs a link to its
        // own label.
        toggle.SetCheckGraphic(&label);
        return root;
    });
    auto& first = row.Instantiate(World(), &canvasObject);
    // Index 0 puts this copy ahead of the first, which moves on to 1.
    auto& second = row.Instantiate(World(), &canvasObject, 0);
    EXPECT_EQ(second.SiblingIndex(), 0);
    EXPECT_EQ(first.SiblingIndex(), 1);
    second.GetComponent<Toggle>()->SetIsOn(true);
    // Only the second copy's label appears. A check graphic shared between the copies would show
    // up here.
    EXPECT_TRUE(second.Children()[0]->GetComponent<Text>()->Enabled());
    EXPECT_FALSE(first.Children()[0]->GetComponent<Text>()->Enabled());

    // The point is in world space, and is read back as such whatever the parent's anchors are.
    auto& placed = row.InstantiateAt(World(), &canvasObject, {300, 700, 0});
    const auto position = placed.GetComponent<RectTransform>()->WorldPosition();
    EXPECT_NEAR(position.x, 300, 1e-3);
    EXPECT_NEAR(position.y, 700, 1e-3);
}

}  // namespace

namespace {

TEST_F(WidgetTest, ImagesTakeTheirSpriteSizeAndDrawItTinted) {
    auto& object = Box("Icon", 100, 100, 10, 10);
    auto& image = *object.GetComponent<Image>();
    Sprite sprite;
    sprite.Texture = "white";
    sprite.Region = {0, 0, 64, 32};
    image.SetSprite(sprite);
    image.SetNativeSize();
    // The sprite's region replaces the 10 x 10 that Box() set.
    EXPECT_EQ(object.GetComponent<RectTransform>()->Size(), (Vec2{64, 32}));
    EXPECT_FLOAT_EQ(image.PreferredSize(0), 64);
    image.SetColor({0, 0, 1, 1});

    const auto white = Engine::Texture::Filled(64, 32, Engine::Color::White());
    // The renderer asks for textures by name, and this lookup knows one. A white texture leaves
    // the image's colour unchanged, so the pixel must be pure blue.
    UiRenderer ui([&](const std::string& name) { return name == "white" ? white : nullptr; });
    Engine::OffscreenRenderer renderer(1000, 1000);
    renderer.BeginFrame(Engine::Color::Black());
    ui.Draw(World(), renderer);
    renderer.EndFrame();
    // The image covers x from 100 to 164 and y from 100 to 132, so this pixel is inside, while x =
    // 170 below keeps the black background.
    EXPECT_EQ(renderer.PixelAt(130, 115), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.PixelAt(170, 115), (Engine::Color{0, 0, 0, 1}));  // past its 64 pixels
}

}  // namespace

// A view inside a panel that grows in (scaled about its middle) keeps its position while it grows.
TEST_F(WidgetTest, AScrollViewUnderAScaledPanelKeepsItsNormalizedPosition) {
    auto& panel = Box("Panel", 100, 100, 300, 400);
    auto& view = Box("Scroll View", 100, 100, 300, 400, &panel);
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = Box("Content", 100, 100, 300, 1000, &view);
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetVerticalNormalizedPosition(0.25f);
    // One scale below 1 and one above, so mixing scaled with unscaled lengths would show in either
    // direction.
    for (float scale : {0.5f, 1.1f}) {
        panel.GetComponent<RectTransform>()->SetLocalScale({scale, scale});
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25, 1e-4) << scale;
        scroll.SetVerticalNormalizedPosition(0.75f);
        EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.75, 1e-4) << scale;
        // The next round, and the check after the loop, expect to find 0.25.
        scroll.SetVerticalNormalizedPosition(0.25f);
    }
    // Shrunk to nothing it keeps its place rather than jumping.
    panel.GetComponent<RectTransform>()->SetLocalScale({0, 0});
    // At scale 0 there is no length to scroll over, so this request has no effect and 0.25 comes
    // back with the scale.
    scroll.SetVerticalNormalizedPosition(1);
    panel.GetComponent<RectTransform>()->SetLocalScale({1, 1});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.25, 1e-4);
}
