/*
 * Counts each OnGUI call and appends a button's name to pressed when that button's call returns
 * true.
 */
#include "SampleGuiWindow.h"

#include "engine/Gui/ImmediateGui.h"

void SampleGuiWindow::OnGUI(Engine::Gui::ImmediateGui& gui) {
    ++passes;
    gui.Window(1, kWindow, "Sample", [&] {
        gui.Label("Pick one");
        if (gui.Button("First")) pressed.emplace_back("First");
        if (gui.Button("Second")) pressed.emplace_back("Second");
    });
}
