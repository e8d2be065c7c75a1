/*
 * Registers the template from which the in-app console overlay is built. Register stores a builder
 * under the path that DebugConsoleManager instantiates; when it runs, the engine's
 * LogConsoleOverlay does the layout and calls the factories from CustomClasses for the manager,
 * the rows and the popup. Those factories add the library's own components and connect them to the
 * clipboard, the extra buttons and the device's safe area.
 */
#include "Tarrow/Modules/InAppConsole/InAppConsoleOverlay.h"

#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/InAppConsole/DebugConsoleManager.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleItemCustom.h"
#include "Tarrow/Modules/InAppConsole/LogConsoleManagerCustom.h"
#include "Tarrow/Modules/InAppConsole/LogConsolePopupCustom.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Console/LogConsoleOverlay.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"
#include "platform/DeviceProfile.h"
#include "platform/IClipboard.h"

namespace Tarrow::Modules::InAppConsole {

namespace {

using namespace Engine::Ui;

// A small captioned button at the row's right, left of its copy button.
Button& RowButton(Engine::GameObject& row, const Engine::Font* font, const char* name, const std::string& caption,
                  float right, float width, Text** label) {
    auto& world = row.GetWorld();
    auto& object = world.CreateObject(name, &row);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors sit at the middle of the row's right edge, so x offsets are negative going
    // left. With right -150 and width 170 the button spans -320 to -150, and it is 60 units high.
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetOffsetMin({right - width, -30});
    rect.SetOffsetMax({right, 30});
    auto& image = object.AddComponent<Image>();
    image.SetColor({0.3f, 0.26f, 0.4f, 1});
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    auto& textObject = world.CreateObject("Text", &object);
    textObject.AddComponent<RectTransform>().Stretch(4, 0, 4, 0);
    auto& text = textObject.AddComponent<Text>();
    text.SetFont(font);
    text.SetFontSize(20);
    text.SetAlignment(TextAnchor::MiddleCenter);
    // Keeps the caption from taking the pointer hits meant for the button's image beneath it.
    text.SetRaycastTarget(false);
    text.SetText(caption);
    if (label) *label = &text;
    return button;
}

Engine::LogConsoleOverlay::Classes CustomClasses(const Engine::Font* font) {
    Engine::LogConsoleOverlay::Classes classes;
    classes.Manager = [](Engine::GameObject& root) -> Engine::LogConsoleManager& {
        auto& manager = root.AddComponent<LogConsoleManagerCustom>();
        // Looked up once, when the manager is created; a clipboard registered later is not picked
        // up.
        manager.Clipboard = ServiceLocator<Platform::IClipboard>::Instance();
        return manager;
    };
    classes.Item = [font](Engine::GameObject& row) -> Engine::LogConsoleItem& {
        auto& item = row.AddComponent<LogConsoleItemCustom>();
        Text* suppressLabel = nullptr;
        auto& suppress = RowButton(row, font, "SuppressPopup", LogConsoleItemCustom::SuppressLabel, -150, 170,
                                   &suppressLabel);
        // Spans -430 to -330, leaving 10 units to the suppress button, which starts at -320. The
        // texts below end at -440, another 10 units away. Change these numbers together, or the
        // row's parts will overlap.
        auto& email = RowButton(row, font, "Email", "Email", -330, 100, nullptr);
        // These handles are what LogConsoleItemCustom works through; without the first one it
        // leaves the suppress button unconnected.
        item.suppressPopupTransform = &suppress.Owner();
        item.suppressPopupText = suppressLabel;
        item.emailButton = &email;
        // The message makes room for the two buttons.
        for (const char* name : {"Message", "StackTrace"})
            for (auto* child : row.Children())
                if (child->Name() == name)
                    if (auto* rect = child->GetComponent<RectTransform>())
                        rect->SetOffsetMax({-440, rect->OffsetMax().y});
        return item;
    };
    classes.Popup = [](Engine::GameObject& popup, Button& close) -> Engine::LogConsolePopup& {
        auto& component = popup.AddComponent<LogConsolePopupCustom>();
        component.closeButton = &close;
        // The profile is looked up on each call, so the popup gets the current safe area. Without
        // a profile the result is an all-zero rectangle, which the caller has to expect.
        component.SafeArea = [] {
            const auto device = ServiceLocator<Platform::DeviceProfile>::Instance();
            if (!device) return Rect{0, 0, 0, 0};
            return Rect{device->SafeArea.X, device->SafeArea.Y, device->SafeArea.Width, device->SafeArea.Height};
        };
        return component;
    };
    return classes;
}

}  // namespace

void InAppConsoleOverlay::Register(Engine::AssetStore& assets, const Engine::Font* font) {
    // The lambda holds only the font pointer and runs at instantiation, possibly long after
    // Register has returned.
    assets.RegisterTemplate(std::string(DebugConsoleManager::OverlayPath), [font](Engine::GameObject& root) {
        Engine::LogConsoleOverlay::Build(root, font, CustomClasses(font));
        root.GetWorld().DontDestroyOnLoad(root);
    });
}

}  // namespace Tarrow::Modules::InAppConsole
