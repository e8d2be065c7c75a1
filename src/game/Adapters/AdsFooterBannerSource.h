#pragma once
// The footer-height tracking's view of the ad module: its footer wrapper, the footer permission, the
// footer height and the reinitialisations' footer flag. The module starts after the app has registered
// this, so it is looked up at each call and followed once it exists.
#include "Tarrow/Events/Event.h"
#include "engine/Handle.h"
#include "ui_toolkit/Banner/IFooterBannerSource.h"

namespace Tarrow::Modules::Advertisement {
class Ads;
}

namespace Hearts {

class AdsFooterBannerSource : public UiToolkit::IFooterBannerSource {
public:
    AdsFooterBannerSource() = default;
    ~AdsFooterBannerSource() override;
    AdsFooterBannerSource(const AdsFooterBannerSource&) = delete;
    AdsFooterBannerSource& operator=(const AdsFooterBannerSource&) = delete;

    bool HasFooter() const override;
    bool IsFooterAllowed() const override;
    float FooterHeightInPixels() const override;
    Tarrow::Event<bool>& OnAdsReinitialized() override;

private:
    // Forwards the reinitialisations of the module that exists now.
    void Follow() const;

    mutable Engine::Handle<Tarrow::Modules::Advertisement::Ads> followed_;
    mutable Tarrow::Event<bool> onAdsReinitialized_;
};

}  // namespace Hearts
