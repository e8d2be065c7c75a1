#pragma once
// A callable with an identity, so that a listener can be removed and a queued action dequeued by "the
// same target object and the same function". A delegate bound with a target and a name is the same as
// every other delegate with that target and name; one made from a bare function is the same only as
// its own copies. The name is also what logs show.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Tarrow {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    // An anonymous delegate: equal only to its own copies.
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...> &&
        (!std::is_same_v<std::decay_t<F>, Delegate>)Delegate(F&& function, std::string name = "Anonymous")
        : function_(std::forward<F>(function)), name_(std::move(name)), serial_(NextSerial()) {}
    // A delegate naming its target object and function.
    template <class F>
    Delegate(const void* target, std::string name, F&& function)
        : function_(std::forward<F>(function)), target_(target), name_(std::move(name)) {}

    explicit operator bool() const { return static_cast<bool>(function_); }
    R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

    bool SameAs(const Delegate& other) const {
        return target_ == other.target_ && name_ == other.name_ && serial_ == other.serial_;
    }
    const std::string& Name() const { return name_; }
    const void* Target() const { return target_; }

private:
    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::function<R(Args...)> function_;
    const void* target_ = nullptr;
    std::string name_;
    std::uint64_t serial_ = 0;
};

}  // namespace Tarrow
