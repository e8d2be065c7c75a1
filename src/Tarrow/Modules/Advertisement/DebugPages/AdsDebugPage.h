#pragma once
// "Ads": what the ad module is doing, live, in five tabs of its own (general, footer, medium rectangle,
// interstitial, rewarded), with buttons that drive each ad kind by hand. The page owns no ad state; its
// tabs are made when it first shows and keep their state across tab switches.

#include <array>
#include <memory>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AAdsDebugPageData.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPageCommons.h"
#include "Tarrow/Modules/Advertisement/DebugPages/FooterAdDebugPageData.h"
#include "Tarrow/Modules/Advertisement/DebugPages/GeneralAdsDebugPageData.h"
#include "Tarrow/Modules/Advertisement/DebugPages/InterstitialAdDebugPageData.h"
#include "Tarrow/Modules/Advertisement/DebugPages/MrecAdDebugPageDebugData.h"
#include "Tarrow/Modules/Advertisement/DebugPages/RewardedAdDebugPageData.h"

namespace Tarrow::Modules::Advertisement::DebugPages {

class AdsDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.DebugPages.AdsDebugPage")

public:
    // The disabled colour of the tab buttons, so the current tab's shows green.
    static constexpr Engine::Ui::Color CurrentTabColor{0, 1, 0, 1};
    static constexpr std::array<const char*, 5> TabButtonNames{"Show General Ads Data", "Show Footer Data",
                                                               "Show Mrec Data", "Show Interstitial Data",
                                                               "Show Rewarded Data"};

    std::string GetPageTitle() const override { return "Ads"; }

    // Rebuilds the page for `tab`, whose button sits at `index`.
    void PopulateAndRecreateButtons(AAdsDebugPageData& tab, int index);

    // None before the page first showed.
    AdsDebugPageCommons* Commons() const { return _commons.get(); }
    GeneralAdsDebugPageData* General() const { return _generalDebugPageData.get(); }
    FooterAdDebugPageData* Footer() const { return _footerDebugPageData.get(); }
    MrecAdDebugPageDebugData* Mrec() const { return _mrecPageDebugData.get(); }
    InterstitialAdDebugPageData* Interstitial() const { return _interstitialDebugPageData.get(); }
    RewardedAdDebugPageData* Rewarded() const { return _rewardedDebugPageData.get(); }
    AAdsDebugPageData* Tab(int index) const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::unique_ptr<AdsDebugPageCommons> _commons;
    std::unique_ptr<GeneralAdsDebugPageData> _generalDebugPageData;
    std::unique_ptr<FooterAdDebugPageData> _footerDebugPageData;
    std::unique_ptr<MrecAdDebugPageDebugData> _mrecPageDebugData;
    std::unique_ptr<InterstitialAdDebugPageData> _interstitialDebugPageData;
    std::unique_ptr<RewardedAdDebugPageData> _rewardedDebugPageData;
};

}  // namespace Tarrow::Modules::Advertisement::DebugPages
