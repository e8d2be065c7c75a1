#pragma once
// The slot holding the one implementation of a service interface, filled at start-up by a factory.
// The slot shares ownership: a factory's object lives as long as the slot (or a caller) holds it.

#include <memory>

namespace Tarrow {

template <class T>
class ServiceLocator {
public:
    // Replaces any earlier value; an empty pointer empties the slot.
    static void SetInstance(std::shared_ptr<T> instance) { Slot() = std::move(instance); }
    static const std::shared_ptr<T>& Instance() { return Slot(); }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> slot;
        return slot;
    }
};

}  // namespace Tarrow
