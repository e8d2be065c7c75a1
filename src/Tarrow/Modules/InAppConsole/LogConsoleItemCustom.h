#pragma once
// A console row as the library uses it: a button that silences (or again allows) the popup for this
// message from this call site, and one that mails the row to the testers.

#include <string>

#include "engine/Console/LogConsoleItem.h"
#include "engine/Handle.h"

namespace Engine {
class GameObject;
namespace Ui {
class Button;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Tarrow::Modules::InAppConsole {

class LogConsoleManagerCustom;

class LogConsoleItemCustom : public Engine::LogConsoleItem {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppConsole.LogConsoleItemCustom")

public:
    // The testers' mailbox of this build.
    static constexpr const char* TesterAddress = "qa-testers@tarrow.example";
    static constexpr const char* SuppressLabel = "Suppress Popup";
    static constexpr const char* DiscloseLabel = "Disclose Popup";

    Engine::Handle<Engine::GameObject> suppressPopupTransform;
    Engine::Handle<Engine::Ui::Text> suppressPopupText;
    Engine::Handle<Engine::Ui::Button> emailButton;

    void SetContent(const Engine::LogConsoleEntry& entry, std::optional<std::string> timestamp, int index,
                    bool expanded) override;
    void CheckSuppressionParameters(const Engine::LogConsoleEntry& entry);
    void EmailTo();

    // Product name, company name and app version, blank-separated.
    static std::string EmailSubject();

protected:
    void Awake() override;

private:
    Engine::Handle<LogConsoleManagerCustom> debugLogManager;
};

}  // namespace Tarrow::Modules::InAppConsole
