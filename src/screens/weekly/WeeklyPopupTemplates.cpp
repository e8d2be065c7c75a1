/*
 * Builds the object trees of the weekly and the dynamic popup in code. Register stores one builder
 * per template name; the builder adds the popup component, lets Frame make the shared canvas,
 * backdrop and board, and hangs its own content on that board. The builders also fill the popup's
 * handles, which Initialise and the set-up methods read later, so a part made here without its
 * handle would be out of their reach. The weekly popup gets the holiday table as well.
 */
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
#include "screens/weekly/WeeklyLook.h"

namespace Hearts {

using namespace Engine::Ui;

namespace L = WeeklyLook;

namespace {

// The key is resolved while the popup is built, so a caption receives finished text and not the
// key.
std::string Text(const char* key) {
    return Tarrow::LocalizationString{key}.ToString();
}

// The canvas, the backdrop and the sliding board every popup shares.
Engine::GameObject& Frame(PanelArt& art, Engine::GameObject& root, Popup& popup, const char* titleKey) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(L::PopupCanvasOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({TableLook::OverlayReferenceWidth, TableLook::OverlayReferenceHeight});
    root.AddComponent<DynamicCanvasScaler>();
    auto& backdrop = art.Node("Background", root);
    PanelArt::Rect(backdrop).Stretch();
    art.Shape(backdrop, PanelArt::Dim, 0, true);
    // The group sits on the backdrop and not on the root, so fading it leaves the board, its
    // sibling, at full alpha.
    auto& group = backdrop.AddComponent<CanvasGroup>();
    auto& board = art.Box("Panel", root, PanelArt::Middle, {L::BoardWidth, L::BoardHeight});
    art.Shape(board, PanelArt::Board, L::BoardRadius, true);
    auto& title = art.Box("Title", board, PanelArt::TopMiddle, {L::BoardWidth, L::TitleHeight}, {0, L::TitleY});
    art.Caption(title, Text(titleKey), L::TitleSize, PanelArt::White).SetBold(true);
    // Popup moves and fades through these two handles. Initialise runs after the builder and skips
    // whatever is unset, so both must be assigned here.
    popup.bgGroup = &group;
    popup.movableContainer = &PanelArt::Rect(board);
    return board;
}

// The x offset is taken from the board's middle. A pair at -200 and 200 with a width of 380 spans
// -390 to -10 and 10 to 390, which leaves a gap of 20.
Button& BottomButton(PanelArt& art, Engine::GameObject& board, const char* name, const std::string& caption, float x,
                     Color fill, Color ink) {
    auto& button = art.MakeButton(name, board, caption, fill, ink, L::ButtonTextSize);
    PanelArt::Place(button.Owner(), PanelArt::BottomMiddle, {L::ButtonWidth, L::ButtonHeight}, {x, L::ButtonBottom});
    return button;
}

void BuildWeekly(PanelArt art, Engine::GameObject& root) {
    auto& popup = root.AddComponent<WeeklyChangePopup>();
    auto& board = Frame(art, root, popup, "weekly_popup_title");
    auto& message = art.Box("Message", board, PanelArt::TopMiddle, {L::BoardWidth - L::MessageInset, L::MessageHeight},
                            {0, L::MessageY});
    art.Caption(message, Text("weekly_popup_message"), L::MessageSize, PanelArt::White).SetWrap(true);
    // Three fanned backs and one face.
    for (int i = 0; i < L::FanCount; ++i) {
        // The backs stand at x -240, -120 and 0; a step of 120 with a width of 210 makes
        // neighbours overlap by 90 before they are turned.
        auto& back = art.Box("CardBack" + std::to_string(i), board, PanelArt::Middle, {L::CardWidth, L::CardHeight},
                             {L::FanFirstX + L::FanStep * i, L::CardsY});
        // The angles run 12, 0 and -12, so the middle back stays upright.
        PanelArt::Rect(back).SetRotationZ(L::FanFirstAngle - L::FanAngleStep * i);
        // Each back goes into the list, because the offer paints its one image on all the handles
        // found there.
        popup.cardBackSprite.emplace_back(&art.Shape(back, PanelArt::White, L::CardRadius));
    }
    auto& face = art.Box("CardFace", board, PanelArt::Middle, {L::CardWidth, L::CardHeight}, {L::FaceX, L::CardsY});
    popup.cardFaceSprite = &art.Shape(face, PanelArt::White, L::CardRadius);
    popup.okButton =
        &BottomButton(art, board, "Ok", Text("weekly_popup_accept"), L::ButtonX, PanelArt::Accent, PanelArt::OnAccent);
    popup.noButton = &BottomButton(art, board, "No", Text("button_no"), -L::ButtonX, PanelArt::Secondary, PanelArt::Ink);
    // The specialEvents field stays unset here, so an id passed to SetupView has no effect unless
    // other code fills it.
    popup.fixedEvents = WeeklyPopupTemplates::FixedEvents();
}

void BuildDynamic(PanelArt art, Engine::GameObject& root) {
    auto& popup = root.AddComponent<DynamicChangePopup>();
    auto& board = Frame(art, root, popup, "dynamic_popup_title");
    // The container measures 960 - 80 = 880 by 1100 - 400 = 700, wide enough for four columns of
    // 104 or two of 204.
    auto& container = art.Box("Thumbnails", board, PanelArt::Middle,
                              {L::BoardWidth - L::ThumbnailsInset, L::BoardHeight - L::ThumbnailsRoom}, {0, L::ThumbnailsY});
    popup.gridLayoutGroup = &container.AddComponent<GridLayoutGroup>();
    popup.thumbnailContainer = &container;
    popup.okButton = &BottomButton(art, board, "Ok", Text("button_close"), 0, PanelArt::Accent, PanelArt::OnAccent);
    // The template is kept in the popup and runs after this function has returned, so art is
    // captured by value. The parent is dereferenced and must not be null; SetupThumbnails tests
    // its container before it calls this.
    popup.thumbnailTemplate.emplace([art](Engine::World&, Engine::GameObject* parent) mutable -> Engine::GameObject& {
        auto& object = art.Node("Thumbnail", *parent);
        auto& thumbnail = object.AddComponent<Thumbnail>();
        auto& single = art.Node("Single", object);
        constexpr float inset = L::ThumbnailInset;
        // The inset of 8 on each side leaves a picture of 88 by 126 in a portrait cell of 104 by
        // 142.
        PanelArt::Rect(single).Stretch(inset, inset, inset, inset);
        thumbnail.singleImage = &art.Shape(single, PanelArt::White, L::ThumbnailRadius);
        auto& image = art.Node("Image", object);
        PanelArt::Rect(image).Stretch(inset, inset, inset, inset);
        // Setup shows this list in place of the single image, so with one entry both modes display
        // one picture.
        thumbnail.images.emplace_back(&art.Shape(image, PanelArt::White, L::ThumbnailRadius));
        auto& frame = art.Node("Selected", object);
        PanelArt::Rect(frame).Stretch();
        thumbnail.selectedImage = &art.Shape(frame, PanelArt::Accent, L::SelectedRadius);
        // Hidden until Setup or a press selects the thumbnail.
        frame.SetActive(false);
        // The button sits on the thumbnail's own object, so switching between the single image and
        // the list does not deactivate it.
        thumbnail.selectionButton = &object.AddComponent<Button>();
        return object;
    });
}

}  // namespace

// The order matters when two dates share a week: in 2025 both 17 and 20 March fall in the week of
// Monday the 17th, and the entry listed first wins. Each image named here must also be in the list
// given to SetupView, which throws when the chosen one is absent.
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

// The names must equal the paths that WeeklyEventsManager instantiates, or it logs an error and
// leaves that popup null. The builders keep the font as a plain pointer, so the font must live as
// long as the templates can be instantiated.
void WeeklyPopupTemplates::Register(Engine::AssetStore& assets, const Engine::Font* font) {
    assets.RegisterTemplate("WeeklyPopup", [font](Engine::GameObject& root) { BuildWeekly(PanelArt(root.GetWorld(), font), root); });
    assets.RegisterTemplate("DynamicPopup", [font](Engine::GameObject& root) { BuildDynamic(PanelArt(root.GetWorld(), font), root); });
}

}  // namespace Hearts
