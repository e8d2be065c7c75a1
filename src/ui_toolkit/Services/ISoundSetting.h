#pragma once
// The player's sound switch, answered by the game's settings record through ServiceLocator<ISoundSetting>.

namespace UiToolkit {

class ISoundSetting {
public:
    virtual ~ISoundSetting() = default;
    virtual bool IsSound() const = 0;
};

}  // namespace UiToolkit
