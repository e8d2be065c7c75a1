/*
 * Writes command ids as links on one label and passes the id of a pressed link to the console
 * above it in the hierarchy.
 */
#include "debug/DebugConsoleCommandsPanel.h"

#include "Tarrow/Logging/Debug.h"
#include "debug/DebugConsole.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "ui_toolkit/UiUtility.h"

namespace Hearts {

void DebugConsoleCommandsPanel::Awake() {
    if (auto* button = Close.Get()) button->OnClick().AddListener([this] { OnClose(); });
}

std::string DebugConsoleCommandsPanel::BuildButton(const std::string& commandId) {
    return UiToolkit::UiUtility::Hyperlink(commandId, commandId);
}

void DebugConsoleCommandsPanel::Show(const std::vector<std::string>& commandIds) {
    std::string text;
    for (size_t i = 0; i < commandIds.size(); ++i) {
        // The separator goes between ids only, so an empty list gives an empty label.
        if (i > 0) text += "\n\n";
        text += BuildButton(commandIds[i]);
    }
    if (auto* label = Buttons.Get()) label->SetText(std::move(text));
    Owner().SetActive(true);
}

void DebugConsoleCommandsPanel::OnClick(const std::string& commandId) {
    auto* console = Owner().GetComponentInParent<DebugConsole>();
    // Closing comes before the check, so the panel hides even when no console is found, and a
    // command that shows it again is not undone.
    OnClose();
    if (!console) {
        Tarrow::Debug::LogWarning("DebugConsoleCommandsPanel: no console holds this panel");
        return;
    }
    console->RunCommand(commandId);
}

void DebugConsoleCommandsPanel::OnClose() {
    Owner().SetActive(false);
}

}  // namespace Hearts
