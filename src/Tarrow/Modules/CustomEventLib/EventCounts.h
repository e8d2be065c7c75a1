#pragma once
// The counters of the engagement record: trigger to count, kept in the order the triggers were first
// counted, which is also the order they are stored in.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Tarrow/Modules/CustomEventLib/CustomEventTrigger.h"

namespace Tarrow::CustomEvents {

class EventCounts {
public:
    using key_type = CustomEventTrigger;
    using mapped_type = std::int64_t;
    using value_type = std::pair<CustomEventTrigger, std::int64_t>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(CustomEventTrigger key) {
        return std::find_if(begin(), end(), [key](const value_type& entry) { return entry.first == key; });
    }
    const_iterator find(CustomEventTrigger key) const {
        return std::find_if(begin(), end(), [key](const value_type& entry) { return entry.first == key; });
    }
    bool contains(CustomEventTrigger key) const { return find(key) != end(); }

    void insert_or_assign(CustomEventTrigger key, std::int64_t count) { (*this)[key] = count; }
    // Inserts 0 at the end for a trigger not counted yet.
    std::int64_t& operator[](CustomEventTrigger key) {
        auto found = find(key);
        if (found != end()) return found->second;
        entries_.emplace_back(key, 0);
        return entries_.back().second;
    }
    // 0 for a trigger not counted yet.
    std::int64_t Get(CustomEventTrigger key) const {
        auto found = find(key);
        return found == end() ? 0 : found->second;
    }

    bool operator==(const EventCounts&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace Tarrow::CustomEvents
