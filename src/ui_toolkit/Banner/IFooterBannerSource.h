#pragma once
// What the footer-height tracking needs of the advertising module, until that module exists: whether
// its footer banner wrapper is there, whether the current permissions allow the footer, the banner's
// height in pixels (0 until it has a size) and the re-initialisation event carrying the new footer
// permission. The module registers itself in ServiceLocator<IFooterBannerSource>.

#include "Tarrow/Events/Event.h"

namespace UiToolkit {

class IFooterBannerSource {
public:
    virtual ~IFooterBannerSource() = default;
    virtual bool HasFooter() const = 0;
    virtual bool IsFooterAllowed() const = 0;
    virtual float FooterHeightInPixels() const = 0;
    // Raised with whether the new permissions allow the footer.
    virtual Tarrow::Event<bool>& OnAdsReinitialized() = 0;
};

}  // namespace UiToolkit
