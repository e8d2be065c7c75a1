#pragma once
// One game of the strip: its picture and name, refreshed and reported at every opening. A press launches
// the installed game or does what the strip is set up for: open the store page, or open the mini store.
// An entry without an id keeps the template's look, reports nothing and ignores presses.

#include <string>
#include <utility>

#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoMediaResolver.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"
#include "Tarrow/Modules/CrossPromotion/Ui/IconOpenHooks.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/ClickOperationType.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Color.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanel;

class UiMoreGamesAppIconButton : public Engine::Component,
                                 public Analytics::Interfaces::ICrossPromoMediaResolver,
                                 public Analytics::Interfaces::ICrossPromoLocationDefiner {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesIconsPanel.UiMoreGamesAppIconButton")
public:
    static constexpr const char* Location = "MoreGamesPanelIcons";
    static constexpr const char* EditorStoreNotice = "AppstoreHandler:: Cannot open Appstore in Editor.";
    static constexpr float NameHeightShare = 1.5f;
    static constexpr float PictureMarginShare = 0.8f;

    // Set in the scene (the template).
    Engine::Handle<Engine::Ui::Image> icon, shadow;
    Engine::Handle<Engine::Ui::Button> button;
    Engine::Handle<Engine::Ui::Text> appName;
    Engine::Handle<Engine::Ui::RectTransform> GameIconParent;
    // The smallest and largest font size of the name at the reference height.
    std::pair<float, float> MinMaxFontSize{14, 30};
    ClickOperationType clickOperationType{};

    void Initialize(const CrossPromoAssetDatabase::Entry& entry);
    void SetOpenMethod(ClickOperationType type) { clickOperationType = type; }
    void SetShadow(bool shown);
    void SetSizeScale(float factor);
    void SetFontColor(Engine::Ui::Color color);
    void Show();
    void Hide();
    void Press();
    const CrossPromoAssetDatabase::Entry& AppData() const { return _appData; }

    AnalyticsSystem::CrossPromoMediaTypes CrossPromoMedia() const override {
        return AnalyticsSystem::CrossPromoMediaTypes::MoreGamesPanelIcons;
    }
    std::string LocationName() const override { return Location; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasId() const { return _appData && !_appData->Id.empty(); }
    void ReportImpression();
    void RefreshView();
    Engine::Signal<>* PanelOpen() const;

    CrossPromoAssetDatabase::Entry _appData;
    Engine::Handle<UiMoreGamesIconsPanel> Panel;
    IconOpenHooks hooks_;
    int clickToken_ = -1;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
