/*
 * Shows the ads debug page as five tabs on one page. Start creates the tabs once and opens the
 * general one; choosing another clears the page and fills it again from that tab's object, so the
 * tab objects and their state last while the buttons and texts are remade. A tab is known by its
 * index, which the button names and the Tab lookup share.
 */
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

namespace {
// Its construction during static initialization is what registers the page; nothing else here
// refers to it.
const DebugMenu::DebugPageRegistrar<AdsDebugPage> registrar;
}  // namespace

// The commons come first because each tab takes a reference to them.
void AdsDebugPage::Start() {
    _commons = std::make_unique<AdsDebugPageCommons>();
    auto* menu = MenuSystem();
    _generalDebugPageData = std::make_unique<GeneralAdsDebugPageData>(*_commons, *this, menu, StringBuilder);
    _footerDebugPageData = std::make_unique<FooterAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    _mrecPageDebugData = std::make_unique<MrecAdDebugPageDebugData>(*_commons, *this, menu, StringBuilder);
    _interstitialDebugPageData = std::make_unique<InterstitialAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    _rewardedDebugPageData = std::make_unique<RewardedAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    PopulateAndRecreateButtons(*_generalDebugPageData, 0);
}

// The order must match TabButtonNames. An index without a tab gives null, and the button then does
// nothing.
AAdsDebugPageData* AdsDebugPage::Tab(int index) const {
    switch (index) {
        case 0: return _generalDebugPageData.get();
        case 1: return _footerDebugPageData.get();
        case 2: return _mrecPageDebugData.get();
        case 3: return _interstitialDebugPageData.get();
        case 4: return _rewardedDebugPageData.get();
        default: return nullptr;
    }
}

void AdsDebugPage::PopulateAndRecreateButtons(AAdsDebugPageData& tab, int index) {
    ClearPage();
    AddButton("Open An Inspector", Bind("OpenAdInspector", [this] { _commons->OpenAdInspector(); }), false);
    for (int i = 0; i < static_cast<int>(TabButtonNames.size()); ++i) {
        auto* button = AddButton(TabButtonNames[static_cast<size_t>(i)], Bind("PopulateAndRecreateButtons", [this, i] {
                                     if (auto* shown = Tab(i)) PopulateAndRecreateButtons(*shown, i);
                                 }),
                                 i > 0);
        auto* target = button ? button->Button.Get() : nullptr;
        if (!target) continue;
        // Set on each tab button, but it shows only on the one disabled below, which marks the
        // current tab and keeps it from being chosen again.
        target->SetDisabledColor(CurrentTabColor);
        if (i == index) target->SetInteractable(false);
    }
    // These rows appear whichever tab is open. The raw pointers stay valid across tab switches,
    // since refilling the page does not remake the tabs.
    for (AAdsDebugPageData* info : {Tab(1), Tab(2), Tab(3), Tab(4)})
        AddLongText("", [info] { return info->CommonlyNeededInfo(); });
    AddLongText(DebugColorHelper::Blue("Showing Data For: " + tab.Name()), std::string());
    tab.PopulatePage();
}

void AdsDebugPage::Update() {
    // Start creates the general tab first and the others right after it, so this one check covers
    // all the tabs used below. They are updated even while another tab is shown.
    if (!_generalDebugPageData) return;
    _generalDebugPageData->UpdateTab();
    _mrecPageDebugData->UpdateTab();
    _interstitialDebugPageData->UpdateTab();
}

void AdsDebugPage::OnDisable() {
    // Checked on its own, as the page may be disabled before Start has made the tabs.
    if (_mrecPageDebugData) _mrecPageDebugData->DisableTab();
}

}  // namespace Tarrow::Modules::Advertisement::DebugPages
