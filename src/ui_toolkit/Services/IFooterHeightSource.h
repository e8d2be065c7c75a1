#pragma once
// The footer banner's height in pixels, answered by the banner height provider through
// ServiceLocator<IFooterHeightSource>; none answers 0.

namespace UiToolkit {

class IFooterHeightSource {
public:
    virtual ~IFooterHeightSource() = default;
    virtual int FooterHeight() const = 0;
};

}  // namespace UiToolkit
