#pragma once
// The landscape-change game event: raised when the screen turns between portrait and landscape.

namespace UiToolkit {

class ILandscapeChangeListener {
public:
    virtual ~ILandscapeChangeListener() = default;
    virtual void OnLandscapeChange(bool isLandscape) = 0;
};

}  // namespace UiToolkit
