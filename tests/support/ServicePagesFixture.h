#pragma once
// The debug menu over the library's service modules: an inventory on the data cloud with a scriptable
// remote configuration and a fake online time, and readers of a page's rows by index or label.

#include <memory>
#include <stdexcept>
#include <string>

#include "DebugMenuFixture.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Time/TimeProvider.h"

class ServicePagesFixture : public DebugMenuFixture {
protected:
    using TextControl = Tarrow::DebugMenu::Controls::TextControl;
    using ButtonControl = Tarrow::DebugMenu::Controls::ButtonControl;
    using Page = Tarrow::DebugMenu::DebugMenuPage;

    template <class T>
    static T& Row(const Page& page, size_t index) {
        T* row = index < page.Rows().size() ? dynamic_cast<T*>(page.Rows()[index].Get()) : nullptr;
        if (!row) throw std::runtime_error("no such row: " + std::to_string(index));
        return *row;
    }
    static ButtonControl& Button(const Page& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* button = dynamic_cast<ButtonControl*>(row.Get()); button && button->LabelText->GetText() == label)
                return *button;
        throw std::runtime_error("no button " + label);
    }
    static const TextControl& Text(const Page& page, const std::string& label) {
        for (const auto& row : page.Rows())
            if (auto* text = dynamic_cast<TextControl*>(row.Get()); text && text->LabelText->GetText() == label)
                return *text;
        throw std::runtime_error("no text " + label);
    }
    // A function row's value after its first refresh.
    std::string Refreshed(const TextControl& row) {
        Frame(0.6);
        Frame(0.6);
        return row.ValueText->GetText();
    }
    // Shows another page, then this one again.
    template <class T>
    T& ShowAgain(Menu& menu) {
        menu.OnTabSelected(TabIndex(menu, "Info"));
        Frame();
        return ShowPage<T>(menu);
    }
    Tarrow::Modules::Inventory::Inventory& StartInventory() {
        auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
        cloud->Initialize();
        auto& inventory = *Tarrow::Modules::Inventory::Inventory::CreateInstance();
        inventory.Initialize(cloud, std::make_shared<Tarrow::TimeProvider>(onlineTime), &remoteConfig);
        return inventory;
    }

    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    std::shared_ptr<Tarrow::Modules::OnlineTime::FakeOnlineTime> onlineTime =
        std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>();
};
