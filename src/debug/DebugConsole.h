#pragma once
// The game's own log console: the last 50 messages as rich text (stack traces on request) and a panel of
// named commands that other code registers. It removes its scene object at creation, so in the app a
// scene that holds it has none from its first frame on; a console kept (through the test seam below)
// lists what is handed to HandleLogCallback and keeps only its stack-trace switch, under
// "debug_console_data".

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Tarrow/DebugMenu/DebugConsoleColors.h"
#include "Tarrow/Framework/SingletonComponent.h"
#include "Tarrow/Serialization/JsonField.h"
#include "engine/Console/LogType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Engine::Ui {
class Button;
class Text;
class Toggle;
}  // namespace Engine::Ui

namespace Hearts {

class DebugConsoleCommandsPanel;

class DebugConsole : public Tarrow::SingletonComponent<DebugConsole> {
    ENGINE_TYPE_NAME("Hearts.DebugConsole")

public:
    static constexpr Tarrow::Color WarningColor = Tarrow::DebugMenu::DebugConsoleColors::WarningColor;
    static constexpr Tarrow::Color ErrorColor = Tarrow::DebugMenu::DebugConsoleColors::ErrorColor;
    static constexpr size_t messagesLimit = 50;
    static constexpr float stacktraceFontSizePercent = 0.7f;
    static constexpr double rebuildInterval = 1.0;
    static constexpr std::string_view configId = "debug_console_data";

    struct Config {
        bool ShowStackTrace = false;
    };

    class IMessage {
    public:
        virtual ~IMessage() = default;
        virtual std::string Build(const DebugConsole& console) const = 0;
    };

    class Log : public IMessage {
    public:
        Log(std::string text, std::string stackTrace, Engine::LogType type)
            : Text(std::move(text)), StackTrace(std::move(stackTrace)), LogType(type) {}
        std::string Build(const DebugConsole& console) const override;

        std::string Text;
        std::string StackTrace;
        Engine::LogType LogType;
    };

    using Action = std::function<void()>;

    // Scene data.
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<DebugConsoleCommandsPanel> CommandsPanel;
    Engine::Handle<Engine::Ui::Text> LogText;
    Engine::Handle<Engine::Ui::Button> Wipe;
    Engine::Handle<Engine::Ui::Button> ShowCommandsButton;
    Engine::Handle<Engine::Ui::Button> CloseButton;
    Engine::Handle<Engine::Ui::Toggle> ShowStackTrace;
    Engine::Handle<Engine::Ui::Toggle> Track;

    void RegisterCommand(const std::string& id, Action action);
    void UnregisterCommnad(const std::string& id);
    void ShowCommands();
    void RunCommand(const std::string& id);
    void Open();
    void Close();
    void OnWipe();
    void LoadConfig();
    void SaveConfig() const;
    void OnShowStackTraceChanged(bool value);
    void AddMessage(std::unique_ptr<IMessage> message);
    void HandleLogCallback(const std::string& text, const std::string& stackTrace, Engine::LogType type);
    // The list's text from the queued messages.
    void Rebuild();

    const Config& CurrentConfig() const { return config; }
    size_t MessageCount() const { return messages.size(); }
    // Command ids in registration order.
    std::vector<std::string> CommandIds() const;

protected:
    // The test seam: a console that answers false stays.
    virtual bool RemovesItself() const { return true; }

    void OnAwake() override;
    void OnEnable() override;
    void Start() override;

private:
    Engine::Routine RebuildLoop();

    Config config;
    std::deque<std::unique_ptr<IMessage>> messages;
    std::vector<std::pair<std::string, Action>> commands;
    bool removing_ = false;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::DebugConsole::Config> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ShowStackTrace", &Hearts::DebugConsole::Config::ShowStackTrace));
    }
};
