/*
 * Looks up, combines, converts and merges maps through templates, without keeping any state. Apart
 * from MergeFrom, which changes its first argument, the methods take their maps as const and
 * return new values.
 */
#pragma once
// Helpers over any map type with find, insert_or_assign and value_type pairs (std::map, unordered_map).

#include <utility>

namespace Tarrow {

class DictionaryHelper {
public:
    // An absent key gives a value-initialised result, such as 0 for an int, which looks the same
    // as a stored 0. Unlike operator[], the lookup inserts nothing.
    template <class Map>
    static typename Map::mapped_type TryGetValue(const Map& dict, const typename Map::key_type& key) {
        auto it = dict.find(key);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }

    template <class Map>
    static typename Map::mapped_type TryGetValue(const Map& dict, const typename Map::key_type& key,
                                                 const typename Map::mapped_type& def) {
        auto it = dict.find(key);
        // Returned by value, so the result does not depend on the map or the default living on.
        return it == dict.end() ? def : it->second;
    }

    // dict's entries, then otherDict's; a key already present gets combiner(present value, new value).
    template <class Map, class Combiner>
    static Map Combine(const Map& dict, const Map& otherDict, Combiner combiner) {
        // With addition as combiner, {a:1} and {a:2, b:3} give {a:3, b:3}.
        Map result;
        for (const auto* source : {&dict, &otherDict}) {
            for (const auto& [key, value] : *source) {
                auto it = result.find(key);
                if (it == result.end())
                    result.emplace(key, value);
                else
                    it->second = combiner(it->second, value);
            }
        }
        return result;
    }

    // Dest must be named by the caller, since it cannot be deduced from the arguments.
    template <class Dest, class Map, class Convertor>
    static Dest ConvertValues(const Map& dict, Convertor convertor) {
        Dest result;
        for (const auto& [key, value] : dict) result.emplace(key, convertor(value));
        return result;
    }

    template <class Map>
    static void MergeFrom(Map& dict, const Map& mergeDict) {
        // The merged-in value wins: {a:1} merged with {a:2, b:3} becomes {a:2, b:3}.
        for (const auto& [key, value] : mergeDict) dict.insert_or_assign(key, value);
    }
};

}  // namespace Tarrow
