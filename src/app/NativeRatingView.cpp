/*
 * Draws a star-rating dialog for the request at the front of the plug-in's pending list and sends
 * the person's choices back through Answer(). OnGUI() polls that list on each pass; the view keeps
 * only the id it is drawing, the chosen stars and the drawn rectangles. Button presses are
 * collected while the window is laid out and reported after it. Forget() clears the kept state
 * whenever a request is answered, replaced or gone.
 */
#include "NativeRatingView.h"

#include <string>

#include "OverlayDialogFrame.h"
#include "engine/GameObject.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Gui/ImmediateGui.h"
#include "engine/World.h"

namespace HeartsApp {

NativeRatingView& NativeRatingView::Create(Engine::World& world, Platform::Android::DesktopNativeRating& rating) {
    auto& object = world.CreateObject(ObjectName);
    auto& view = object.AddComponent<NativeRatingView>();
    // The view keeps a plain pointer and does not own the plug-in, which must outlive it.
    view.rating_ = &rating;
    // Presses reach the buttons through the GUI's input.
    if (!Engine::Gui::GuiInput::Find(world)) object.AddComponent<Engine::Gui::GuiInput>();
    world.DontDestroyOnLoad(object);
    return view;
}

NativeRatingView* NativeRatingView::Find(Engine::World& world) {
    return world.FindObjectOfType<NativeRatingView>();
}

std::optional<std::int64_t> NativeRatingView::ShownId() const {
    if (!rating_) return std::nullopt;
    const auto pending = rating_->Pending();
    if (pending.empty()) return std::nullopt;
    return pending.front().Id;
}

bool NativeRatingView::Showing() const {
    return ShownId().has_value();
}

bool NativeRatingView::TakeBackKey() {
    const auto id = ShownId();
    // An id also proves that rating_ is set, since ShownId() gives none without it; the call below
    // relies on that.
    if (!id) return false;
    rating_->Answer(*id, "onCancelClicked");
    Forget();
    return true;
}

void NativeRatingView::Forget() {
    dialogId_.reset();
    stars_ = 0;
    starRects_.clear();
    positive_.reset();
    negative_.reset();
    neutral_.reset();
}

void NativeRatingView::OnGUI(Engine::Gui::ImmediateGui& gui) {
    if (!rating_) return;
    const auto pending = rating_->Pending();
    if (pending.empty()) {
        Forget();
        return;
    }
    const auto& dialog = pending.front();
    // A new request starts with no star chosen.
    if (dialogId_ != dialog.Id) {
        // An empty dialogId_ differs from every id, so the first request after Forget() passes
        // here too. While the id stays the same, the stars survive from pass to pass.
        Forget();
        dialogId_ = dialog.Id;
    }
    const auto frame = OverlayDialogFrame::Begin(gui, skin_, FontScale, WindowWidthShare, WindowHeightShare, Shade);
    const Engine::RectF rect = frame.Window;
    const float size = frame.FontSize;
    const float body = rect.width - 4 * size;
    // The measuring sweep draws nothing: a control's place is known once the pass has drawn it.
    auto placed = [&gui](std::size_t before) -> std::optional<Engine::RectF> {
        if (gui.Covered().size() <= before) return std::nullopt;
        return gui.Covered().back();
    };
    std::optional<int> starPressed;
    std::optional<const char*> answer;
    std::vector<Engine::RectF> stars;
    gui.Window(2, rect, dialog.Title.value_or(""), [&] {
        gui.TextArea(dialog.Message.value_or(""), Engine::Gui::GuiLayoutOption::Width(body));
        gui.BeginHorizontal();
        gui.FlexibleSpace();
        for (int star = 1; star <= Stars; ++star) {
            const std::size_t before = gui.Covered().size();
            // A filled star marks each position up to the choice: with stars_ at 3, stars 1 to 3
            // are filled and 4 and 5 open.
            if (gui.Button(star <= stars_ ? ChosenStar : OpenStar, Engine::Gui::GuiLayoutOption::Width(size * 2.2f)))
                starPressed = star;
            if (auto drawn = placed(before)) stars.push_back(*drawn);
        }
        gui.FlexibleSpace();
        gui.EndHorizontal();
        gui.FlexibleSpace();
        gui.BeginHorizontal();
        const auto button = [&](const std::optional<std::string>& text, const char* callback,
                                std::optional<Engine::RectF>& where) {
            // A request without this text gets no button, and its rectangle stays empty from the
            // Forget() that began the request.
            if (!text) return;
            const std::size_t before = gui.Covered().size();
            // On a screen 1000 wide the font size is 40, the window 860 and body 700, so three
            // buttons of 217 take 651 and fit in one row.
            if (gui.Button(*text, Engine::Gui::GuiLayoutOption::Width(body * 0.31f))) answer = callback;
            if (auto drawn = placed(before)) where = drawn;
        };
        button(dialog.NeutralText, "onNeutralClicked", neutral_);
        gui.FlexibleSpace();
        button(dialog.NegativeText, "onNegativeClicked", negative_);
        button(dialog.PositiveText, "onPositiveClicked", positive_);
        gui.EndHorizontal();
    });
    // Only a full set replaces the old one, so StarButtons() has no partly filled row.
    if (stars.size() == Stars) starRects_ = std::move(stars);
    // The star goes first, so a positive answer in the same pass carries the new count.
    if (starPressed) {
        stars_ = *starPressed;
        rating_->Answer(dialog.Id, "onRatingChanged", {std::int32_t{stars_}});
    }
    if (!answer) return;
    // Compared as text, not by pointer; this callback alone carries the star count.
    if (std::string(*answer) == "onPositiveClicked")
        rating_->Answer(dialog.Id, *answer, {std::int32_t{stars_}});
    else
        rating_->Answer(dialog.Id, *answer);
    Forget();
}

}  // namespace HeartsApp
