#include "screens/weekly/WeeklyPopupTemplates.h"

#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"
#include "game/View/TableLook.h"
#include "screens/weekly/DynamicCanvasScaler.h"
#include "screens/weekly/DynamicChangePopup.h"
#include "screens/panels/PanelArt.h"
#include "screens/weekly/SpecialEvents.h"
#include "screens/weekly/WeeklyChangePopup.h"

namespace Hearts {

using namespace Engine::Ui;

namespace {

// Over the table's panels and sheets.
constexpr int PopupCanvasOrder = TableLook::OverlayCanvasOrder + 40;
constexpr float BoardWidth = 960, BoardHeight = 1100, ButtonHeight = 130;
constexpr float CardWidth = 210, CardHeight = 286;

std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// The canvas, the backdrop and the sliding board every popup shares.
Engine::GameObject& Frame(PanelArt& art, Engine::GameObject& root, Popup& popup, const char* titleKey) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(PopupCanvasOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({TableLook::OverlayReferenceWidth, TableLook::OverlayReferenceHeight});
    root.AddComponent<DynamicCanvasScaler>();
    auto& backdrop = art.Node("Background", root);
    PanelArt::Rect(backdrop).Stretch();
    art.Shape(backdrop, PanelArt::Dim, 0, true);
    auto& group = backdrop.AddComponent<CanvasGroup>();
    auto& board = art.Box("Panel", root, {0.5f, 0.5f}, {BoardWidth, BoardHeight});
    art.Shape(board, PanelArt::Board, 48, true);
    auto& title = art.Box("Title", board, {0.5f, 1}, {BoardWidth, 110}, {0, -40});
    art.Caption(title, Text(titleKey), 54, {1, 1, 1, 1}).SetBold(true);
    popup.bgGroup = &group;
    popup.movableContainer = &PanelArt::Rect(board);
    return board;
}

Button& BottomButton(PanelArt& art, Engine::GameObject& board, const char* name, const std::string& caption, float x,
                     Color fill, Color ink) {
    auto& button = art.MakeButton(name, board, caption, fill, ink, 46);
    auto& rect = PanelArt::Rect(button.Owner());
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({380, ButtonHeight});
    rect.SetAnchoredPosition({x, 50});
    return button;
}

void BuildWeekly(PanelArt art, Engine::GameObject& root) {
    auto& popup = root.AddComponent<WeeklyChangePopup>();
    auto& board = Frame(art, root, popup, "weekly_popup_title");
    auto& message = art.Box("Message", board, {0.5f, 1}, {BoardWidth - 100, 140}, {0, -160});
    art.Caption(message, Text("weekly_popup_message"), 40, {1, 1, 1, 1}).SetWrap(true);
    // Three fanned backs and one face.
    for (int i = 0; i < 3; ++i) {
        auto& back = art.Box("CardBack" + std::to_string(i), board, {0.5f, 0.5f}, {CardWidth, CardHeight},
                             {-240.0f + 120 * i, 10});
        PanelArt::Rect(back).SetRotationZ(12.0f - 12 * i);
        popup.cardBackSprite.emplace_back(&art.Shape(back, {1, 1, 1, 1}, 14));
    }
    auto& face = art.Box("CardFace", board, {0.5f, 0.5f}, {CardWidth, CardHeight}, {230, 10});
    popup.cardFaceSprite = &art.Shape(face, {1, 1, 1, 1}, 14);
    popup.okButton = &BottomButton(art, board, "Ok", Text("weekly_popup_accept"), 200, PanelArt::Accent, PanelArt::OnAccent);
    popup.noButton = &BottomButton(art, board, "No", Text("button_no"), -200, PanelArt::Secondary, PanelArt::Ink);
    popup.fixedEvents = WeeklyPopupTemplates::FixedEvents();
}

void BuildDynamic(PanelArt art, Engine::GameObject& root) {
    auto& popup = root.AddComponent<DynamicChangePopup>();
    auto& board = Frame(art, root, popup, "dynamic_popup_title");
    auto& container = art.Box("Thumbnails", board, {0.5f, 0.5f}, {BoardWidth - 80, BoardHeight - 400}, {0, 20});
    popup.gridLayoutGroup = &container.AddComponent<GridLayoutGroup>();
    popup.thumbnailContainer = &container;
    popup.okButton = &BottomButton(art, board, "Ok", Text("button_close"), 0, PanelArt::Accent, PanelArt::OnAccent);
    popup.thumbnailTemplate.emplace([art](Engine::World&, Engine::GameObject* parent) mutable -> Engine::GameObject& {
        auto& object = art.Node("Thumbnail", *parent);
        auto& thumbnail = object.AddComponent<Thumbnail>();
        auto& single = art.Node("Single", object);
        PanelArt::Rect(single).Stretch(8, 8, 8, 8);
        thumbnail.singleImage = &art.Shape(single, {1, 1, 1, 1}, 10);
        auto& image = art.Node("Image", object);
        PanelArt::Rect(image).Stretch(8, 8, 8, 8);
        thumbnail.images.emplace_back(&art.Shape(image, {1, 1, 1, 1}, 10));
        auto& frame = art.Node("Selected", object);
        PanelArt::Rect(frame).Stretch();
        thumbnail.selectedImage = &art.Shape(frame, PanelArt::Accent, 12);
        frame.SetActive(false);
        thumbnail.selectionButton = &object.AddComponent<Button>();
        return object;
    });
}

}  // namespace

SpecialEvents WeeklyPopupTemplates::FixedEvents() {
    SpecialEvents events;
    events.holidays = {
        {"new_year", 1, 1, "CardBacks/winter"},
        {"valentines_day", 14, 2, "CardBacks/week07"},
        {"st_patricks_day", 17, 3, "CardBacks/week11"},
        {"spring_equinox", 20, 3, "CardBacks/spring"},
        {"halloween", 31, 10, "CardBacks/week44"},
        {"christmas", 25, 12, "CardBacks/week51"},
    };
    return events;
}

void WeeklyPopupTemplates::Register(Engine::AssetStore& assets, const Engine::Font* font) {
    assets.RegisterTemplate("WeeklyPopup", [font](Engine::GameObject& root) { BuildWeekly(PanelArt(root.GetWorld(), font), root); });
    assets.RegisterTemplate("DynamicPopup", [font](Engine::GameObject& root) { BuildDynamic(PanelArt(root.GetWorld(), font), root); });
}

}  // namespace Hearts
