#pragma once
// The play tester's panel: Run All, the standalone console's opener, Close, and the results by class,
// refreshed once a second while shown.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Engine::Ui {
class Button;
class Text;
}  // namespace Engine::Ui

namespace Hearts {

class UiPlayTester : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiPlayTester")

public:
    static constexpr double updateInterval = 1.0;

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::Button> RunAll;
    Engine::Handle<Engine::Ui::Button> OpenConsole;
    Engine::Handle<Engine::Ui::Button> CloseButton;
    Engine::Handle<Engine::Ui::Text> Info;

    void Open();
    void Close();
    void OnRunAll();
    void OnOpenConsole();
    void OpenAndRunAll();
    void UpdateInfo();
    // The text UpdateInfo shows.
    static std::string InfoText();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine UpdateLoop();
};

}  // namespace Hearts
