#pragma once
// "Ai Logger": the computer players' reasoning of the current or the previous round, and a button that
// mails the shown round with its colour and bold tags stripped.

#include <regex>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"

namespace Tarrow::Modules::LogAI {

class AiLoggerDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.LogAI.AiLoggerDebugPage")

public:
    static constexpr const char* LAST_ROUND_TEXT = "See Previous Round";
    static constexpr const char* CURRENT_ROUND_TEXT = "See Current Round";
    static constexpr const char* MailSubject = "Logs";

    std::string GetPageTitle() const override { return "Ai Logger"; }

    void ToggleRound();
    void SaveLogs() const;
    // The text with each line's outermost colour tag, then its outermost bold tag, taken off.
    std::string StripTags(const std::string& text) const;

    const DebugMenu::Controls::TextControl* LogControl() const { return _logControl.Get(); }
    const DebugMenu::Controls::ButtonControl* ToggleRoundButton() const { return _toggleRoundButton.Get(); }

protected:
    void OnEnable() override;

private:
    void UpdateLogView();

    bool _built = false;
    bool _onCurrentRound = true;
    Engine::Handle<DebugMenu::Controls::ButtonControl> _toggleRoundButton;
    Engine::Handle<DebugMenu::Controls::TextControl> _logControl;
    std::regex _colorTextRegex{"<color=#[0-9a-fA-F]+>(.*)</color>"};
    std::regex _boldTextRegex{"<b>(.*)</b>"};
};

}  // namespace Tarrow::Modules::LogAI
