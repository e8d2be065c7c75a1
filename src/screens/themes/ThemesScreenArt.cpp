/*
 * Creates the themes screen and fills in the tab records that UiUtilityThemes works from at run
 * time. For each kind of item it makes a tab button, a scrolling page and a template whose
 * function builds one thumbnail. That function runs once here for the pattern, and again whenever
 * UiUtilityThemes instantiates a copy for an item. The table's button is built separately and
 * needs the finished screen to point to.
 */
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
#include "screens/themes/ThemesLook.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/themes/UiUtilityThemesBackgroundItem.h"
#include "screens/themes/UiUtilityThemesCardBackItem.h"
#include "screens/themes/UiUtilityThemesCardFaceItem.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = ThemesLook;

namespace {

std::string Say(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// A thumbnail: the picture inside a frame that shows while it is selected, and the VIP badge in a corner.
template <class Item>
Item& MakeThumbnail(PanelArt& art, Engine::GameObject& parent, Vec2 cell, ToggleGroup* group) {
    auto& root = art.Node("Thumbnail", parent);
    PanelArt::Rect(root).SetSizeDelta(cell);
    art.Shape(root, L::ClickCatcher, 0, true);  // takes the press for the toggle
    auto& frame = art.Node("Selection", root);
    PanelArt::Rect(frame).Stretch();
    auto& frameImage = art.Shape(frame, PanelArt::Accent, L::FrameRadius);
    auto& toggle = root.AddComponent<Toggle>();
    // As the toggle's check graphic, the frame follows the toggle's state without further code.
    toggle.SetCheckGraphic(&frameImage);
    // A null group leaves the toggle on its own, with no others to switch off.
    if (group) toggle.SetGroup(group);
    auto& picture = art.Node("Image", root);
    // The inset on each side leaves a rim of the frame visible: with Frame at 10, a 300 × 420 cell
    // holds a 280 × 400 picture.
    PanelArt::Rect(picture).Stretch(L::Frame, L::Frame, L::Frame, L::Frame);
    auto& image = art.Shape(picture, PanelArt::White, 0);
    auto& item = root.template AddComponent<Item>();
    item.image = &image;
    item.toggle = &toggle;
    auto& badge = art.Box("VipOnly", root, PanelArt::TopRight, {L::BadgeSize, L::BadgeSize}, L::BadgePlace);
    // A radius of half the side, 44 for a badge of 88, turns the square into a circle.
    art.Shape(badge, L::Badge, L::BadgeSize / 2);
    auto& label = art.Node("Label", badge);
    PanelArt::Rect(label).Stretch();
    art.Caption(label, "VIP", L::BadgeTextSize, PanelArt::White).SetBold(true);
    // Hidden at first; the item keeps the badge in vipOnly so that it can be shown later.
    badge.SetActive(false);
    item.vipOnly = &badge;
    return item;
}

// Card backs show as a small fan of three backs.
UiUtilityThemesCardBackItem& MakeCardBackThumbnail(PanelArt& art, Engine::GameObject& parent, ToggleGroup* group) {
    auto& item = MakeThumbnail<UiUtilityThemesCardBackItem>(art, parent, L::CardCell, group);
    auto& picture = item.image->Owner();
    // The fan's cards take over as the visible picture, so this image is cleared; its object stays
    // as their parent.
    item.image->SetColor(PanelArt::Clear);
    auto& fan = picture.AddComponent<ConstructedThumbnail>();
    // One index reads both arrays, so they must have the same length. Index 0 gives a card at x
    // -34 turned by 12 degrees, 1 an upright one in the middle, and 2 one at x 34 turned by -12.
    for (size_t i = 0; i < L::FanAngles.size(); ++i) {
        auto& card =
            art.Box("Card" + std::to_string(i), picture, PanelArt::Middle, L::FanCardSize, {L::FanOffsets[i], 0});
        PanelArt::Rect(card).SetRotationZ(L::FanAngles[i]);
        fan.constructedThumbnail.emplace_back(&art.Shape(card, PanelArt::White, 0));
    }
    item.constructedThumbnail = &fan;
    return item;
}

// Carries the pieces of a page from MakePage to Build, which stores them in the tab's record.
// MakePage sets all of them.
struct Page {
    Engine::GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* list = nullptr;
};

Page MakePage(PanelArt& art, Engine::GameObject& body, ThemeItemType kind, Vec2 cell) {
    auto& content = art.Node("Page" + std::to_string(static_cast<int>(kind)), body);
    // The top inset is 110 + 30 = 140 units, which keeps the page clear of the tab row.
    PanelArt::Rect(content).Stretch(0, 0, 0, L::TabHeight + L::PageGap);
    art.Shape(content, L::PageBack, 0, true);
    // Clips the rows that are scrolled beyond the page's edges.
    content.AddComponent<RectMask>();
    auto& scroll = content.AddComponent<ScrollRect>();
    auto& list = art.Node("List", content);
    auto& listRect = PanelArt::Rect(list);
    listRect.SetAnchors(PanelArt::TopLeft, PanelArt::TopRight);
    listRect.SetPivot(PanelArt::TopMiddle);
    // The width follows the page. The height starts at 0 and is set by the size fitter below from
    // the grid's rows, which gives the scroll its range.
    listRect.SetSizeDelta({0, 0});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({L::CellSpacing, L::CellSpacing});
    // Three card cells with two gaps take 3 × 300 + 2 × 36 = 972 units, which fits the 1080
    // reference width. Wider cells or another column need this sum checked again.
    grid.SetConstraint(GridConstraint::FixedColumnCount, L::Columns);
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetPadding(L::GridPadding);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    // Each page has a group of its own, so a choice among card backs does not clear the one among
    // backgrounds.
    list.AddComponent<ToggleGroup>();
    scroll.SetContent(&listRect);
    return {&content, &scroll, &listRect};
}

}  // namespace

UiUtilityThemes& ThemesScreenArt::Build(PanelArt& art, const UtilitySheet::Parts& sheet) {
    auto& holder = UtilitySheet::ScreenHolder(art, sheet, "UiUtilityThemes");
    auto& themes = holder.AddComponent<UiUtilityThemes>();
    // Has to come before the body is used: BodyContent is set in Attach.
    UtilitySheet::Attach(sheet, themes, "themes_title");
    auto& body = themes.BodyContent->Owner();

    // The width is 3 × 320 + 2 × 20 = 1000 units, so that the row shares it out as 320 for each
    // tab.
    auto& tabs = art.Box("Tabs", body, PanelArt::TopMiddle,
                         {L::TabCount * L::TabWidth + (L::TabCount - 1) * L::TabSpacing, L::TabHeight}, {0, L::TabsY});
    auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(L::TabSpacing);
    row.SetChildControlSize(true, true);
    row.SetChildForceExpand(true, true);
    struct Kind {
        ThemeItemType type;
        const char* title;
        Vec2 cell;
    };
    // The order here is the order of the tabs, and UiUtilityThemes opens the first one at its
    // start. A new kind needs a higher TabCount, an entry here and a case in the build function
    // below.
    constexpr std::array<Kind, L::TabCount> Kinds{{{ThemeItemType::CardBacks, "themes_tab_card_backs", L::CardCell},
                                                   {ThemeItemType::CardFaces, "themes_tab_card_faces", L::CardCell},
                                                   {ThemeItemType::Backgrounds, "themes_tab_backgrounds", L::BackgroundCell}}};
    Engine::World& world = art.world;
    const Engine::Font* font = art.font;
    for (const Kind& kind : Kinds) {
        UiUtilityThemes::TabButton tab;
        tab.ItemType = kind.type;
        auto& button = art.MakeButton(std::string("Tab") + kind.title, tabs, Say(kind.title), L::TabFill,
                                      PanelArt::Ink, L::TabTextSize);
        tab.Btn = &button;
        tab.BtnImage = button.Owner().GetComponent<Image>();
        const Page page = MakePage(art, body, kind.type, kind.cell);
        tab.Content = page.content;
        tab.Scroll = page.scroll;
        tab.ListRoot = page.list;
        auto* group = page.list->Owner().GetComponent<ToggleGroup>();
        // The template keeps this function after Build has returned, so it captures the world and
        // font instead of `art`, and takes `kind` by value because the loop variable is gone by
        // then. The world, font and toggle group must live as long as the template is used.
        auto build = [&world, font, kind, group](Engine::World&, Engine::GameObject* listRoot) -> Engine::GameObject& {
            PanelArt copyArt(world, font);
            switch (kind.type) {
                case ThemeItemType::CardBacks:
                    return MakeCardBackThumbnail(copyArt, *listRoot, group).Owner();
                case ThemeItemType::CardFaces:
                    return MakeThumbnail<UiUtilityThemesCardFaceItem>(copyArt, *listRoot, kind.cell, group).Owner();
                // Backgrounds leave the switch for the return below it, which also gives the
                // function a result for a value without a case.
                case ThemeItemType::Backgrounds:
                    break;
            }
            return MakeThumbnail<UiUtilityThemesBackgroundItem>(copyArt, *listRoot, kind.cell, group).Owner();
        };
        tab.ListTemplateCopy = std::make_shared<UiTemplate>(build);
        // The pattern itself, outside any group, as a layout would leave it.
        auto& pattern = tab.ListTemplateCopy->Instantiate(world, &page.list->Owner());
        // In the group, the pattern would count as one of the choices beside the real items.
        if (auto* toggle = pattern.GetComponent<Toggle>()) toggle->SetGroup(nullptr);
        // Through this handle Awake spares the pattern when it clears the list, and
        // CreateThumbnails hides it later.
        tab.ListTemplate = pattern.GetComponent<UiUtilityThemesItem>();
        themes.Tabs.push_back(std::move(tab));
    }
    themes.TabActiveIcon = L::TabActiveIcon;
    themes.TabInactiveIcon = PanelArt::Secondary;
    return themes;
}

UiThemeButton& ThemesScreenArt::BuildButton(PanelArt& art, Engine::GameObject& canvas, UiUtilityThemes& themes) {
    auto& button =
        art.MakeButton("UiThemeButton", canvas, "\u2663", PanelArt::BarButton, PanelArt::White, L::ButtonGlyphSize);
    // Switched off before the component is added, because UiThemeButton reads Btn in Awake and
    // OnEnable; the fields are set by the time the owner activates it.
    button.Owner().SetActive(false);
    PanelArt::Place(button.Owner(), PanelArt::TopRight, {L::ButtonSize, L::ButtonSize}, L::ButtonPlace);
    button.Owner().GetComponent<Image>()->SetCornerRadius(L::ButtonSize / 2);
    auto& themeButton = button.Owner().AddComponent<UiThemeButton>();
    themeButton.Btn = &button;
    themeButton.Themes = &themes;
    return themeButton;
}

}  // namespace Hearts
