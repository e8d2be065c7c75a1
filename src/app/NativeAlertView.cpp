#include "NativeAlertView.h"

#include <string>
#include <vector>

namespace HeartsApp {

using Platform::Android::DesktopNativeAlert;
using Tarrow::Utilities::EditorUi::EditorUiDialog;

bool NativeAlertView::Showing() const {
    const EditorUiDialog* dialog = dialog_.Get();
    return shown_ && dialog && dialog->Owner().ActiveSelf();
}

bool NativeAlertView::TakeBackKey() {
    if (!Showing()) return false;
    if (shownIsNotice_) Answer(*shown_, DesktopNativeAlert::Response::Positive);
    return true;
}

void NativeAlertView::Update() {
    if (!alerts_) return;
    const auto pending = alerts_->Pending();
    if (pending.empty()) {
        // Closed without an answer, or answered elsewhere.
        if (Showing()) dialog_->Close();
        shown_.reset();
        return;
    }
    // A scene change takes the dialog with it: the alert shows again on the new one.
    if (shown_ != pending.front().Id || !Showing()) Show(pending.front());
}

void NativeAlertView::Show(const DesktopNativeAlert::Alert& alert) {
    using Response = DesktopNativeAlert::Response;
    std::vector<std::string> buttons;
    std::vector<EditorUiDialog::Action> actions;
    // The dialog puts the last button leftmost: positive right, then negative, then neutral, as Android
    // lays them out.
    const auto add = [&](const std::optional<std::string>& text, Response response) {
        if (!text) return;
        buttons.push_back(*text);
        actions.push_back([this, id = alert.Id, response] { Answer(id, response); });
    };
    add(alert.PositiveText, Response::Positive);
    add(alert.NegativeText, Response::Negative);
    add(alert.NeutralText, Response::Neutral);
    shownIsNotice_ = !alert.NegativeText && !alert.NeutralText;
    shown_ = alert.Id;
    EditorUiDialog::Alert(alert.Title.value_or(""), alert.Message.value_or(""), std::move(buttons), std::move(actions));
    dialog_ = Engine::Handle<EditorUiDialog>(&EditorUiDialog::Instance());
}

void NativeAlertView::Answer(std::int64_t id, DesktopNativeAlert::Response response) {
    if (alerts_) alerts_->Answer(id, response);
    if (shown_ == id) {
        shown_.reset();
        if (auto* dialog = dialog_.Get()) dialog->Close();
    }
}

}  // namespace HeartsApp
