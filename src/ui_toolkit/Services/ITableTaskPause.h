#pragma once
// The table task queue's pause counter, answered by the game scene through ServiceLocator<ITableTaskPause>.

namespace UiToolkit {

class ITableTaskPause {
public:
    virtual ~ITableTaskPause() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace UiToolkit
