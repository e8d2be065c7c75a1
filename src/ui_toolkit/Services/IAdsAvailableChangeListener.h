#pragma once
// The ads-available game event: raised when ads become shown or not shown.

namespace UiToolkit {

class IAdsAvailableChangeListener {
public:
    virtual ~IAdsAvailableChangeListener() = default;
    virtual void OnAdsAvailableChange(bool isAds) = 0;
};

}  // namespace UiToolkit
