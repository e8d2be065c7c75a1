#include "screens/themes/ThemesScreenArt.h"

#include <array>
#include <memory>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/UiTemplate.h"
#include "engine/World.h"
#include "screens/panels/PanelArt.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/themes/UiUtilityThemesBackgroundItem.h"
#include "screens/themes/UiUtilityThemesCardBackItem.h"
#include "screens/themes/UiUtilityThemesCardFaceItem.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

constexpr float Frame = 10;          // the selection frame around a picture
constexpr float BadgeSize = 88;
constexpr Color Selected = PanelArt::Accent;
constexpr Color Badge{0.85f, 0.65f, 0.1f, 1};
constexpr Color PageBack{0, 0, 0, 0.04f};
constexpr float ThemeButtonSize = 110;

std::string Say(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// A thumbnail: the picture inside a frame that shows while it is selected, and the VIP badge in a corner.
template <class Item>
Item& MakeThumbnail(PanelArt& art, Engine::GameObject& parent, Vec2 cell, ToggleGroup* group) {
    auto& root = art.Node("Thumbnail", parent);
    PanelArt::Rect(root).SetSizeDelta(cell);
    art.Shape(root, {0, 0, 0, 0.001f}, 0, true);  // takes the press for the toggle
    auto& frame = art.Node("Selection", root);
    PanelArt::Rect(frame).Stretch();
    auto& frameImage = art.Shape(frame, Selected, 24);
    auto& toggle = root.AddComponent<Toggle>();
    toggle.SetCheckGraphic(&frameImage);
    if (group) toggle.SetGroup(group);
    auto& picture = art.Node("Image", root);
    PanelArt::Rect(picture).Stretch(Frame, Frame, Frame, Frame);
    auto& image = art.Shape(picture, {1, 1, 1, 1}, 0);
    auto& item = root.template AddComponent<Item>();
    item.image = &image;
    item.toggle = &toggle;
    auto& badge = art.Box("VipOnly", root, {1, 1}, {BadgeSize, BadgeSize}, {-4, -4});
    art.Shape(badge, Badge, BadgeSize / 2);
    auto& label = art.Node("Label", badge);
    PanelArt::Rect(label).Stretch();
    art.Caption(label, "VIP", 30, {1, 1, 1, 1}).SetBold(true);
    badge.SetActive(false);
    item.vipOnly = &badge;
    return item;
}

// Card backs show as a small fan of three backs.
UiUtilityThemesCardBackItem& MakeCardBackThumbnail(PanelArt& art, Engine::GameObject& parent, ToggleGroup* group) {
    auto& item = MakeThumbnail<UiUtilityThemesCardBackItem>(art, parent, ThemesScreenArt::CardCell, group);
    auto& picture = item.image->Owner();
    item.image->SetColor({0, 0, 0, 0});
    auto& fan = picture.AddComponent<ConstructedThumbnail>();
    constexpr std::array<float, 3> Angles{12, 0, -12};
    constexpr std::array<float, 3> Offsets{-34, 0, 34};
    for (size_t i = 0; i < Angles.size(); ++i) {
        auto& card = art.Box("Card" + std::to_string(i), picture, {0.5f, 0.5f}, {190, 258}, {Offsets[i], 0});
        PanelArt::Rect(card).SetRotationZ(Angles[i]);
        fan.constructedThumbnail.emplace_back(&art.Shape(card, {1, 1, 1, 1}, 0));
    }
    item.constructedThumbnail = &fan;
    return item;
}

struct Page {
    Engine::GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* list = nullptr;
};

Page MakePage(PanelArt& art, Engine::GameObject& body, ThemeItemType kind, Vec2 cell) {
    auto& content = art.Node("Page" + std::to_string(static_cast<int>(kind)), body);
    PanelArt::Rect(content).Stretch(0, 0, 0, ThemesScreenArt::TabHeight + 30);
    art.Shape(content, PageBack, 0, true);
    content.AddComponent<RectMask>();
    auto& scroll = content.AddComponent<ScrollRect>();
    auto& list = art.Node("List", content);
    auto& listRect = PanelArt::Rect(list);
    listRect.SetAnchors({0, 1}, {1, 1});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, 0});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({ThemesScreenArt::CellSpacing, ThemesScreenArt::CellSpacing});
    grid.SetConstraint(GridConstraint::FixedColumnCount, ThemesScreenArt::Columns);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetPadding({30, 30, 40, 60});
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    list.AddComponent<ToggleGroup>();
    scroll.SetContent(&listRect);
    return {&content, &scroll, &listRect};
}

}  // namespace

UiUtilityThemes& ThemesScreenArt::Build(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& holder = UtilitySheet::ScreenHolder(art, sheet, "UiUtilityThemes");
    auto& themes = holder.AddComponent<UiUtilityThemes>();
    UtilitySheet::Attach(sheet, themes, "themes_title");
    auto& body = themes.BodyContent->Owner();

    auto& tabs = art.Box("Tabs", body, {0.5f, 1}, {3 * TabWidth + 40, TabHeight}, {0, -10});
    auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(20);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    struct Kind {
        ThemeItemType type;
        const char* title;
        Vec2 cell;
    };
    constexpr std::array<Kind, 3> Kinds{{{ThemeItemType::CardBacks, "themes_tab_card_backs", CardCell},
                                         {ThemeItemType::CardFaces, "themes_tab_card_faces", CardCell},
                                         {ThemeItemType::Backgrounds, "themes_tab_backgrounds", BackgroundCell}}};
    Engine::World& world = art.world;
    const Engine::Font* font = art.font;
    for (const Kind& kind : Kinds) {
        UiUtilityThemes::TabButton tab;
        tab.ItemType = kind.type;
        auto& button = art.MakeButton(std::string("Tab") + kind.title, tabs, Say(kind.title), {1, 1, 1, 1},
                                      PanelArt::Ink, 40);
        tab.Btn = &button;
        tab.BtnImage = button.Owner().GetComponent<Image>();
        const Page page = MakePage(art, body, kind.type, kind.cell);
        tab.Content = page.content;
        tab.Scroll = page.scroll;
        tab.ListRoot = page.list;
        auto* group = page.list->Owner().GetComponent<ToggleGroup>();
        auto build = [&world, font, kind, group](Engine::World&, Engine::GameObject* listRoot) -> Engine::GameObject& {
            PanelArt copyArt(world, font);
            switch (kind.type) {
                case ThemeItemType::CardBacks:
                    return MakeCardBackThumbnail(copyArt, *listRoot, group).Owner();
                case ThemeItemType::CardFaces:
                    return MakeThumbnail<UiUtilityThemesCardFaceItem>(copyArt, *listRoot, kind.cell, group).Owner();
                case ThemeItemType::Backgrounds:
                    break;
            }
            return MakeThumbnail<UiUtilityThemesBackgroundItem>(copyArt, *listRoot, kind.cell, group).Owner();
        };
        tab.ListTemplateCopy = std::make_shared<UiTemplate>(build);
        // The pattern itself, outside any group, as a layout would leave it.
        auto& pattern = tab.ListTemplateCopy->Instantiate(world, &page.list->Owner());
        if (auto* toggle = pattern.GetComponent<Toggle>()) toggle->SetGroup(nullptr);
        tab.ListTemplate = pattern.GetComponent<UiUtilityThemesItem>();
        themes.Tabs.push_back(std::move(tab));
    }
    themes.TabActiveIcon = {0.72f, 0.88f, 0.77f, 1};
    themes.TabInactiveIcon = PanelArt::Secondary;
    return themes;
}

UiThemeButton& ThemesScreenArt::BuildButton(PanelArt& art, Engine::GameObject& canvas, UiUtilityThemes& themes) {
    auto& button = art.MakeButton("UiThemeButton", canvas, "\u2663", PanelArt::BarButton, {1, 1, 1, 1}, 56);
    button.Owner().SetActive(false);
    auto& rect = PanelArt::Rect(button.Owner());
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({ThemeButtonSize, ThemeButtonSize});
    rect.SetAnchoredPosition({-30, -200});
    button.Owner().GetComponent<Image>()->SetCornerRadius(ThemeButtonSize / 2);
    auto& themeButton = button.Owner().AddComponent<UiThemeButton>();
    themeButton.Btn = &button;
    themeButton.Themes = &themes;
    return themeButton;
}

}  // namespace Hearts
