#pragma once
// The console's panel of commands: every registered id as a link on one label; a press on a link hides
// the panel and runs that command on the console that holds the panel.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Hearts {

class DebugConsoleCommandsPanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.DebugConsoleCommandsPanel")

public:
    Engine::Handle<Engine::Ui::Button> Close;
    Engine::Handle<Engine::Ui::Text> Buttons;

    void Show(const std::vector<std::string>& commandIds);
    void OnClick(const std::string& commandId);
    void OnClose();
    static std::string BuildButton(const std::string& commandId);

protected:
    void Awake() override;
};

}  // namespace Hearts
