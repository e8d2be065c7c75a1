#pragma once
// A plain object that exists once, made with its parameterless constructor on the first read.
// T derives from Singleton<T> and befriends it when its constructor is private.

namespace Tarrow {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace Tarrow
