#pragma once
// A Java class or object handle taken on first use and kept for the process, as the plug-in bridges keep
// theirs. When the bridge has been rebuilt since (each test builds a fresh desktop Android side) the kept
// handle points at a stand-in that is gone, so it is taken anew. Not locked: first uses come from the
// main thread.

#include <cstdint>
#include <optional>

#include "platform/android/AndroidBridge.h"

namespace Platform::Android {

template <class Handle>
class KeptJavaHandle {
public:
    // The kept handle, made with `make` when there is none yet (or only a stale one).
    template <class Make>
    const Handle& Get(Make&& make) {
        const std::uint64_t generation = AndroidBridge::Instance().Generation();
        if (!handle_ || generation_ != generation) {
            handle_.reset();
            handle_.emplace(make());
            generation_ = generation;
        }
        return *handle_;
    }
    bool IsSet() const { return handle_ && generation_ == AndroidBridge::Instance().Generation(); }
    void Release() { handle_.reset(); }

private:
    std::optional<Handle> handle_;
    std::uint64_t generation_ = 0;
};

}  // namespace Platform::Android
