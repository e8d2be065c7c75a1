#pragma once
// One game of the mini store: its picture and name, refreshed and reported at every opening of the panel.
// A press tells the panel first, then launches the installed game or opens the store page of a new one.
// An entry without an id keeps the template's look, reports nothing and ignores presses.

#include <functional>
#include <string>

#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoMediaResolver.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "Tarrow/Modules/CrossPromotion/Ui/IconOpenHooks.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/ClickOperationType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanel;

class UiMiniStoreAppIconButton : public Engine::Component,
                                 public Analytics::Interfaces::ICrossPromoMediaResolver,
                                 public Analytics::Interfaces::ICrossPromoLocationDefiner {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreAppIconButton")
public:
    static constexpr const char* Location = "MiniStorePanelIcons";
    static constexpr float IconShare = 0.75f;
    static constexpr float TextShare = 0.25f;
    static constexpr float IconScale = 1.1f;
    using Callback = std::function<void(UiMiniStoreAppIconButton&)>;

    // Set in the scene (the template).
    Engine::Handle<Engine::Ui::Image> icon;
    Engine::Handle<Engine::Ui::Button> button;
    Engine::Handle<Engine::Ui::Text> appName;
    Engine::Handle<Engine::Ui::RectTransform> appNameRect;
    Engine::Handle<Engine::Ui::LayoutElement> LEIcon, LEText;
    Callback OnButtonClicked;

    void Initialize(const CrossPromoAssetDatabase::Entry& entry, Callback onClicked);
    void SetOpenMethod(ClickOperationType type) { _clickOperationType = type; }
    ClickOperationType OpenMethod() const { return _clickOperationType; }
    void Show();
    void Hide();
    void ChangeTextSize(float height);
    const CrossPromoAssetDatabase::Entry& AppData() const { return _appData; }
    void Press();

    AnalyticsSystem::CrossPromoMediaTypes CrossPromoMedia() const override {
        return AnalyticsSystem::CrossPromoMediaTypes::MiniStorePainelIcons;
    }
    std::string LocationName() const override { return Location; }

protected:
    void OnDestroy() override;

private:
    bool HasId() const { return _appData && !_appData->Id.empty(); }
    std::string StoreId() const;
    void ReportImpression();
    void RefreshView();
    Engine::Signal<>* PanelOpen() const;

    CrossPromoAssetDatabase::Entry _appData;
    ClickOperationType _clickOperationType = ClickOperationType::ExternalStore;
    Engine::Handle<UiMiniStoreIconsPanel> _panel;
    IconOpenHooks hooks_;
    int clickToken_ = -1;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
