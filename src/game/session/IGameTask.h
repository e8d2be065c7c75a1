#pragma once
// A step of the table queue: started once, then polled each frame until done.

#include <string_view>

namespace Hearts {

class IGameTask {
public:
    virtual ~IGameTask() = default;

    // Begins the work; may finish it at once.
    virtual void StartTask() = 0;
    virtual bool IsDone() = 0;
    // Short class name, for the queue's too-long report.
    virtual std::string_view TaskTypeName() const = 0;
};

}  // namespace Hearts
