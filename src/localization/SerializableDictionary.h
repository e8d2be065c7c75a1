#pragma once
// A dictionary that an asset record can carry: its entries, plus two arrays used only while the record
// is stored or restored. Entries keep their insertion order, which wildcard replacement and reverse
// lookup follow.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvin::Localization::Core {

template <class K, class V, class S>
class ASerializableDictionaryBase {
public:
    ASerializableDictionaryBase() = default;
    template <class Other>
    explicit ASerializableDictionaryBase(const Other& other) {
        entries_.reserve(other.Count());
        for (const auto& [key, value] : other) Set(key, value);
    }
    virtual ~ASerializableDictionaryBase() = default;

    void Set(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    const V* Find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    bool ContainsKey(const K& key) const { return index_.contains(key); }
    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    template <class Other>
    void CopyFrom(const Other& other) {
        Clear();
        for (const auto& [key, value] : other) Set(key, value);
    }

    // Before the record is stored: the entries into the two arrays, in order.
    void OnBeforeSerialize() {
        m_keys.emplace(entries_.size());
        m_values.emplace(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            (*m_keys)[i] = entries_[i].first;
            SetValue(*m_values, i, entries_[i].second);
        }
    }
    // After it is restored: the entries rebuilt from the arrays, unless they are missing or uneven.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        Clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) Set((*m_keys)[i], GetValue(*m_values, i));
        m_keys.reset();
        m_values.reset();
    }

    std::optional<std::vector<K>> m_keys;
    std::optional<std::vector<S>> m_values;

protected:
    virtual void SetValue(std::vector<S>& storage, std::size_t i, const V& value) = 0;
    virtual V GetValue(const std::vector<S>& storage, std::size_t i) const = 0;

private:
    std::vector<std::pair<K, V>> entries_;
    std::unordered_map<K, std::size_t> index_;
};

template <class K, class V>
class SerializableDictionary : public ASerializableDictionaryBase<K, V, V> {
public:
    using ASerializableDictionaryBase<K, V, V>::ASerializableDictionaryBase;

protected:
    void SetValue(std::vector<V>& storage, std::size_t i, const V& value) override { storage[i] = value; }
    V GetValue(const std::vector<V>& storage, std::size_t i) const override { return storage[i]; }
};

}  // namespace Quorvin::Localization::Core
