/*
 * Builds a debug page out of rows copied from the menu's templates and keeps track of them for
 * removal. InjectDependencies must run first, as it supplies the menu that holds the templates and
 * the content object that becomes the rows' parent. The Add methods then go through AddRow, which
 * copies, shows and records a row, and call the control's Setup. _groupWithPrevious carries state
 * between calls: it is true while the last row is a button waiting for a partner.
 */
#include "Tarrow/DebugMenu/DebugMenuPage.h"

#include <algorithm>

#include "Tarrow/DebugMenu/DebugMenuPageContent.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/World.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::DebugMenu {

using namespace Controls;

std::string DebugMenuPage::StringBuilder;

// Takes a pointer to a menu member, so callers can name a template without first checking for a
// menu. With no menu it returns an empty template, static so that the reference stays valid, and
// AddRow reports it.
const DebugMenuTemplate& DebugMenuPage::Template(DebugMenuTemplate DebugMenuSystem::*member) const {
    static const DebugMenuTemplate none;
    const DebugMenuSystem* menu = menuSystem.Get();
    return menu ? menu->*member : none;
}

// Returns null, after logging, when there is no template or parent, so callers check before Setup.
template <class T>
T* DebugMenuPage::AddRow(const DebugMenuTemplate& rowTemplate, Engine::GameObject* parent) {
    if (!rowTemplate || !parent) {
        Debug::LogError(std::string(ShortTypeName()) + ": no menu to add a row from");
        return nullptr;
    }
    Engine::GameObject& row = rowTemplate.Copy(*parent);
    // Templates build their rows hidden.
    row.SetActive(true);
    T* control = row.GetComponent<T>();
    if (control) controls.emplace_back(control);
    return control;
}

// Clears the grouping flag, so two buttons with a text row between them are not paired.
template <class Value>
TextControl* DebugMenuPage::AddTextRow(DebugMenuTemplate DebugMenuSystem::*kind, const std::string& name, Value value) {
    _groupWithPrevious = false;
    auto* control = AddRow<TextControl>(Template(kind), pageContent.Get());
    if (control) control->Setup(name, std::move(value));
    return control;
}

TextControl* DebugMenuPage::AddText(const std::string& name, const std::string& value) {
    return AddTextRow(&DebugMenuSystem::TextItemTemplate, name, value);
}

TextControl* DebugMenuPage::AddText(const std::string& name, TextFunc valueFunc) {
    return AddTextRow(&DebugMenuSystem::TextItemTemplate, name, std::move(valueFunc));
}

TextControl* DebugMenuPage::AddLongText(const std::string& name, const std::string& value) {
    return AddTextRow(&DebugMenuSystem::LongTextTemplate, name, value);
}

TextControl* DebugMenuPage::AddLongText(const std::string& name, TextFunc valueFunc) {
    return AddTextRow(&DebugMenuSystem::LongTextTemplate, name, std::move(valueFunc));
}

// A button "Reset" with an action named Clear on a page InfoPage gives "InfoPage->[Reset] caller
// `Clear()`"; an empty action leaves just "()" between the backquotes.
std::string DebugMenuPage::ClickLogLine(const std::string& buttonName, const Action& action) const {
    const std::string actionName = action ? action.Name() : std::string();
    return std::string(ShortTypeName()) + "->[" + buttonName + "] caller `" + actionName + "()`";
}

// Grouped buttons pair up in twos. Adding A, B, C, D with grouping on: A sets the flag, B moves A
// into a new container and clears it, C finds it clear and sets it again, D joins C. An ungrouped
// button clears the flag and gets a full row.
ButtonControl* DebugMenuPage::AddButton(const std::string& name, Action action, bool shouldBeGrouped) {
    Engine::GameObject* parent = pageContent.Get();
    // The last handle is checked too, since that row's object may have been destroyed while its
    // entry remained.
    if (parent && menuSystem.Get() && shouldBeGrouped && _groupWithPrevious && !controls.empty() && controls.back().Get()) {
        Engine::GameObject& container = menuSystem->DualButtonContainerTemplate.Copy(*parent);
        container.SetActive(true);
        // Moved before the new button is created, so the earlier one comes first in the container.
        controls.back()->Owner().SetParent(&container);
        dualButtonContainers.emplace_back(&container);
        _groupWithPrevious = false;
        parent = &container;
    } else {
        _groupWithPrevious = shouldBeGrouped;
    }
    auto* control = AddRow<ButtonControl>(Template(&DebugMenuSystem::ButtonItemTemplate), parent);
    if (!control) return nullptr;
    control->Setup(name, [this, name, action] {
        // Written before the action, so a throwing action still leaves its line.
        Platform::Sdk::Crashlytics::Instance().Log(ClickLogLine(name, action));
        if (action) action();
    });
    return control;
}

RepeatButtonControl* DebugMenuPage::AddRepeatButton(const std::string& name, std::function<void()> action) {
    _groupWithPrevious = false;
    auto* control = AddRow<RepeatButtonControl>(Template(&DebugMenuSystem::RepeatButtonItemTemplate), pageContent.Get());
    if (control) control->Setup(name, std::move(action));
    return control;
}

ToggleControl* DebugMenuPage::AddToggle(const std::string& name, bool value, std::function<void(bool)> changeAction) {
    _groupWithPrevious = false;
    auto* control = AddRow<ToggleControl>(Template(&DebugMenuSystem::ToggleItemTemplate), pageContent.Get());
    if (control) control->Setup(name, value, std::move(changeAction));
    return control;
}

Modules::DebugMenuSystem::StateControl* DebugMenuPage::AddState(const std::string& name, Color color) {
    _groupWithPrevious = false;
    auto* control = AddRow<Modules::DebugMenuSystem::StateControl>(Template(&DebugMenuSystem::StateTemplate), pageContent.Get());
    if (control) control->Setup(name, color);
    return control;
}

Modules::DebugMenuSystem::StateControl* DebugMenuPage::AddState(const std::string& name,
                                                                std::function<Color()> colorFunc) {
    _groupWithPrevious = false;
    auto* control = AddRow<Modules::DebugMenuSystem::StateControl>(Template(&DebugMenuSystem::StateTemplate), pageContent.Get());
    if (control) control->Setup(name, std::move(colorFunc));
    return control;
}

DropdownControl* DebugMenuPage::AddDropdown(const std::vector<std::string>& options, std::function<void(int)> callback) {
    _groupWithPrevious = false;
    auto* control = AddRow<DropdownControl>(Template(&DebugMenuSystem::DropdownTemplate), pageContent.Get());
    if (!control) return nullptr;
    control->Setup(options);
    // Subscribed to the control's event rather than to the widget, so SelectOptionWithoutNotifying
    // can change the pick without calling it.
    if (callback) control->OnValueSelected.Subscribe(Delegate<void(int)>(std::move(callback)));
    return control;
}

// Does nothing for null or for a control that is not one of this page's rows.
void DebugMenuPage::RemoveItem(const Control* control) {
    if (!control) return;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const auto& row) { return row.Get() == control; });
    if (found == controls.end()) return;
    // If the last row was a button waiting for a partner, the wait ends with it; otherwise the
    // next grouped button would pair with whatever row came before.
    if (std::next(found) == controls.end() && _groupWithPrevious) _groupWithPrevious = false;
    // Comes before the erase, which would invalidate found.
    GetWorld().Destroy(found->Get()->Owner());
    controls.erase(found);
}

void DebugMenuPage::ClearPage() {
    for (const auto& row : controls)
        if (auto* control = row.Get()) GetWorld().Destroy(control->Owner());
    // Containers are not in controls, so they need their own pass, or empty rows would stay on the
    // page.
    for (const auto& container : dualButtonContainers)
        if (auto* object = container.Get()) GetWorld().Destroy(*object);
    controls.clear();
    dualButtonContainers.clear();
    _groupWithPrevious = false;
}

// A null menu or content is accepted; Add calls then log an error and return null.
void DebugMenuPage::InjectDependencies(DebugMenuSystem* menu, DebugMenuPageContent* content) {
    menuSystem = menu;
    pageContent = content ? content->PageContent.Get() : nullptr;
}

}  // namespace Tarrow::DebugMenu
