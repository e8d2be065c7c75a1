/*
 * Keeps a bounded list of log messages and shows it as one text, next to a list of named commands
 * that can be run by id. Log lines enter through HandleLogCallback() and only reach the label when
 * Rebuild() joins them, either from the timed loop or directly after an action such as opening or
 * wiping. Only the console that Instance() returns starts the loop and adds a page to the debug
 * menu.
 */
#include "debug/DebugConsole.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/Pages/ExternalPage.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "debug/DebugConsoleCommandsPanel.h"
#include "engine/GameObject.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "ui_toolkit/UiUtility.h"

namespace Hearts {

using UiToolkit::UiUtility;

// Warnings and errors are coloured, other types stay plain. The text always ends in a newline, so
// a trace starts on its own line; without one, Rebuild()'s separator leaves a blank line between
// messages.
std::string DebugConsole::Log::Build(const DebugConsole& console) const {
    std::optional<Tarrow::Color> color;
    if (LogType == Engine::LogType::Warning)
        color = WarningColor;
    else if (Engine::IsErrorType(LogType))
        color = ErrorColor;
    std::string text = (color ? UiUtility::ColoredText(Text, *color) : Text) + "\n";
    if (console.config.ShowStackTrace) {
        // Sized first and coloured outside, separately from the message text.
        const std::string trace = UiUtility::SizedText(StackTrace, stacktraceFontSizePercent);
        text += color ? UiUtility::ColoredText(trace, *color) : trace;
    }
    return text;
}

void DebugConsole::OnAwake() {
    if (RemovesItself()) {
        // Marked before the destroy call, so that OnEnable() and Start() do nothing if they still
        // run on this object.
        removing_ = true;
        GetWorld().Destroy(Owner());
    }
}

void DebugConsole::OnEnable() {
    if (removing_ || Instance() != this) return;
    StartRoutine(RebuildLoop());
}

void DebugConsole::Start() {
    // A console on its way out offers no page: it would have nothing to open.
    if (removing_ || Instance() != this) return;
    auto* menu = Tarrow::DebugMenu::DebugMenuSystem::Instance();
    if (!menu) return;
    auto* page = menu->CreateExternalPage("Console");
    if (!page) return;
    page->AddButton("Open", Tarrow::DebugMenu::DebugMenuPage::Action(this, "Open", [] {
        // Looked up at the time of the press, so a console that has gone since makes the button do
        // nothing.
        auto* console = Instance();
        if (!console) return;
        console->Open();
        if (auto* menuSystem = Tarrow::DebugMenu::DebugMenuSystem::Instance()) menuSystem->CloseMenu();
    }));
}

Engine::Routine DebugConsole::RebuildLoop() {
    co_await Engine::Wait::NextFrame();
    while (true) {
        // Unscaled time keeps the log refreshing while the game's time scale is zero.
        co_await Engine::Wait::SecondsUnscaled(rebuildInterval);
        // A hidden console skips the work; Open() rebuilds at once, so nothing is stale when it
        // appears.
        if (Content && Content->ActiveInHierarchy()) Rebuild();
    }
}

void DebugConsole::RegisterCommand(const std::string& id, Action action) {
    if (id.empty() || !action) return;
    for (auto& [known, held] : commands)
        if (known == id) {
            // A known id gets the new action in its old place: registering A, B and then A again
            // still lists A, B.
            held = std::move(action);
            return;
        }
    commands.emplace_back(id, std::move(action));
}

void DebugConsole::UnregisterCommnad(const std::string& id) {
    if (id.empty()) return;
    std::erase_if(commands, [&](const auto& command) { return command.first == id; });
}

std::vector<std::string> DebugConsole::CommandIds() const {
    std::vector<std::string> ids;
    for (const auto& command : commands) ids.push_back(command.first);
    return ids;
}

void DebugConsole::ShowCommands() {
    auto* panel = CommandsPanel.Get();
    if (!panel) {
        Tarrow::Debug::LogWarning("DebugConsole: no commands panel");
        return;
    }
    panel->Show(CommandIds());
}

void DebugConsole::RunCommand(const std::string& id) {
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&](const auto& command) { return command.first == id; });
    // An unknown id is ignored, for instance one unregistered while the panel still lists it.
    if (found == commands.end()) return;
    Tarrow::Debug::Log("Run command: " + id);
    // A copy: the command may change the list.
    const Action action = found->second;
    action();
}

void DebugConsole::Open() {
    // The content may be absent; the rebuild below then still runs.
    if (auto* content = Content.Get()) content->SetActive(true);
    Rebuild();
}

void DebugConsole::Close() {
    if (auto* content = Content.Get()) content->SetActive(false);
}

void DebugConsole::OnWipe() {
    messages.clear();
    Rebuild();
}

void DebugConsole::LoadConfig() {
    try {
        // With no stored record the defaults apply. One that cannot be read is logged and replaced
        // in memory only, until SaveConfig() next writes.
        config = Tarrow::DataCache::LoadData<Config>(configId).value_or(Config{});
    } catch (const std::exception& e) {
        Tarrow::Debug::LogError("DebugConsole: the stored \"debug_console_data\" cannot be read, a new record is used: " +
                                Tarrow::ExceptionText::Full(e));
        config = Config{};
    }
}

void DebugConsole::SaveConfig() const {
    Tarrow::DataCache::SaveData(configId, config);
}

void DebugConsole::OnShowStackTraceChanged(bool value) {
    config.ShowStackTrace = value;
    SaveConfig();
    // Traces are kept with each message, so the switch also changes messages that arrived earlier.
    Rebuild();
}

void DebugConsole::AddMessage(std::unique_ptr<IMessage> message) {
    if (!message) return;
    messages.push_back(std::move(message));
    // One message comes in per call, so dropping the oldest one is enough to hold a fixed limit:
    // at 100, the 101st pushes out the first.
    if (messages.size() > messagesLimit) messages.pop_front();
}

void DebugConsole::HandleLogCallback(const std::string& text, const std::string& stackTrace, Engine::LogType type) {
    // Lines that arrive while tracking is off are lost; switching it on later does not bring them
    // back.
    if (!Track || !Track->IsOn()) return;
    AddMessage(std::make_unique<Log>(text, stackTrace, type));
}

void DebugConsole::Rebuild() {
    std::string text;
    bool first = true;
    for (const auto& message : messages) {
        if (!first) text += "\n";
        first = false;
        text += message->Build(*this);
    }
    // Without a label the joined text is simply discarded.
    if (auto* label = LogText.Get()) label->SetText(std::move(text));
}

}  // namespace Hearts
