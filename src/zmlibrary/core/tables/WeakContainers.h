/// Maps whose entries go when nothing else holds their key, or their value.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace mw::zm {

template <class Key, class Value>
class WeakDictionary {
public:
    /// The key's value, made when it is missing.
    Value& operator[](const std::weak_ptr<Key>& key) {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
        return entries_[key];
    }
    void erase(const std::weak_ptr<Key>& key) { entries_.erase(key); }
    void clear() { entries_.clear(); }

    /// The entries whose keys live, in no particular order.
    [[nodiscard]] std::vector<std::pair<std::shared_ptr<Key>, Value>> pairs() const {
        std::vector<std::pair<std::shared_ptr<Key>, Value>> living;
        for (const auto& [key, value] : entries_)
            if (auto object = key.lock())
                living.emplace_back(std::move(object), value);
        return living;
    }

private:
    std::map<std::weak_ptr<Key>, Value, std::owner_less<>> entries_;
};

template <class Key, class Value>
class WeakTable {
public:
    void set(const Key& key, std::weak_ptr<Value> value) {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
        entries_[key] = std::move(value);
    }

    /// Null when there is none, or no longer.
    [[nodiscard]] std::shared_ptr<Value> get(const Key& key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : entry->second.lock();
    }

private:
    std::map<Key, std::weak_ptr<Value>> entries_;
};

} // namespace mw::zm
