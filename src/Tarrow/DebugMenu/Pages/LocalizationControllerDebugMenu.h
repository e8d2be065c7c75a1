#pragma once
// "Localization": the language in use, the device language, a language picker and every text of the
// dictionary in use, kept up to date through the controller's update event.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "platform/DeviceLanguage.h"

namespace Tarrow::DebugMenu {

class LocalizationControllerDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.LocalizationControllerDebugMenu")

public:
    std::string GetPageTitle() const override { return "Localization"; }
    std::string GetStatus();
    void OnLocalizationUpdate();
    void ChangeLanguage(int index);
    static std::string ShownKey(const std::string& key);
    const Controls::TextControl* Strings() const { return _strings.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void IndexLanguages();

    Engine::Handle<Controls::TextControl> _strings;
    std::string _cachedStatusString;
    std::optional<Platform::DeviceLanguage> _cachedCurrentLanguage;
    std::string _builder;
    std::vector<Platform::DeviceLanguage> _indexedLanguages;
    int subscription_ = -1;
};

}  // namespace Tarrow::DebugMenu
