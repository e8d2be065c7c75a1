#pragma once
// One component holding a keyed set of values made on demand, in the order they were added.
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"

namespace Hearts {

template <class TSingleton, class TKey, class TValue, class TLess = std::less<TKey>>
class BaseRegistry : public Tarrow::SingletonComponent<TSingleton> {
public:
    TValue& Add(const TKey& key) {
        if (dictCache.contains(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        TValue& value = Create(key);
        dictCache.emplace(key, &value);
        listCache.push_back(&value);
        return value;
    }
    TValue& Get(const TKey& key) const {
        auto found = dictCache.find(key);
        if (found == dictCache.end())
            throw std::out_of_range("The given key was not present in the registry.");
        return *found->second;
    }
    TValue* Find(const TKey& key) const {
        auto found = dictCache.find(key);
        return found == dictCache.end() ? nullptr : found->second;
    }
    const std::vector<TValue*>& GetAll() const { return listCache; }
    virtual void Clear() {
        dictCache.clear();
        listCache.clear();
    }

protected:
    virtual TValue& Create(const TKey& key) = 0;

private:
    // The values are components of the registry's scene; they live as long as the registry holds them.
    std::map<TKey, TValue*, TLess> dictCache;
    std::vector<TValue*> listCache;
};

}  // namespace Hearts
