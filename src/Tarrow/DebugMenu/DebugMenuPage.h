#pragma once
// Base of every debug page: a component on a page container that the menu creates hidden. The page's own
// code runs when it first shows (its tab selected while the menu is open) in the engine's order: Awake
// (creation), OnEnable (shown), Start (first shown, before the next frame's updates); later showings run
// OnEnable only, hiding runs OnDisable. Rows are copies of the menu's row templates added to
// `pageContent` in order; each add returns the control so the page can change or remove it later.

#include <functional>
#include <string>
#include <vector>

#include "Tarrow/DebugMenu/Controls/ButtonControl.h"
#include "Tarrow/DebugMenu/Controls/DropdownControl.h"
#include "Tarrow/DebugMenu/Controls/RepeatButtonControl.h"
#include "Tarrow/DebugMenu/Controls/StateControl.h"
#include "Tarrow/DebugMenu/Controls/TextControl.h"
#include "Tarrow/DebugMenu/Controls/ToggleControl.h"
#include "Tarrow/Events/Delegate.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Tarrow::DebugMenu {

class DebugMenuSystem;
class DebugMenuPageContent;
class DebugMenuTemplate;

class DebugMenuPage : public Engine::Component {
public:
    using Action = Delegate<void()>;
    using TextFunc = std::function<std::string()>;

    // Shared by every page's text functions: clear, append, return the text.
    static std::string StringBuilder;

    virtual std::string GetPageTitle() const = 0;
    virtual bool IsAvailableInProduction() const { return false; }
    virtual bool ShouldCreatePage() const { return true; }

    Controls::TextControl* AddText(const std::string& name, const std::string& value);
    Controls::TextControl* AddText(const std::string& name, TextFunc valueFunc);
    Controls::TextControl* AddLongText(const std::string& name, const std::string& value);
    Controls::TextControl* AddLongText(const std::string& name, TextFunc valueFunc);
    // A press writes "<Page>->[<name>] caller `<action name>()`" to the crash reporter's log, then runs
    // the action. Grouped buttons pair up two by two on one row.
    Controls::ButtonControl* AddButton(const std::string& name, Action action, bool shouldBeGrouped = false);
    Controls::RepeatButtonControl* AddRepeatButton(const std::string& name, std::function<void()> action);
    Controls::ToggleControl* AddToggle(const std::string& name, bool value, std::function<void(bool)> changeAction);
    Modules::DebugMenuSystem::StateControl* AddState(const std::string& name, Color color);
    Modules::DebugMenuSystem::StateControl* AddState(const std::string& name, std::function<Color()> colorFunc);
    Controls::DropdownControl* AddDropdown(const std::vector<std::string>& options, std::function<void(int)> callback);
    void RemoveItem(const Controls::Control* control);
    void ClearPage();
    void InjectDependencies(DebugMenuSystem* menu, DebugMenuPageContent* content);

    // The crash-log line of a press.
    std::string ClickLogLine(const std::string& buttonName, const Action& action) const;

    DebugMenuSystem* MenuSystem() const { return menuSystem.Get(); }
    Engine::GameObject* PageContent() const { return pageContent.Get(); }
    const std::vector<Engine::Handle<Controls::Control>>& Rows() const { return controls; }
    size_t DualButtonContainerCount() const { return dualButtonContainers.size(); }

protected:
    // An action named after the member it runs, as the crash-log line names it.
    Action Bind(std::string name, std::function<void()> function) { return Action(this, std::move(name), std::move(function)); }

    Engine::Handle<DebugMenuSystem> menuSystem;
    Engine::Handle<Engine::GameObject> pageContent;

private:
    const DebugMenuTemplate& Template(DebugMenuTemplate DebugMenuSystem::*member) const;
    template <class Value>
    Controls::TextControl* AddTextRow(DebugMenuTemplate DebugMenuSystem::*kind, const std::string& name, Value value);
    template <class T>
    T* AddRow(const DebugMenuTemplate& rowTemplate, Engine::GameObject* parent);

    std::vector<Engine::Handle<Controls::Control>> controls;
    std::vector<Engine::Handle<Engine::GameObject>> dualButtonContainers;
    bool _groupWithPrevious = false;
};

}  // namespace Tarrow::DebugMenu
