/// A table whose values may be worked out when they are first read.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mw::zm {

/// Its keys are names and positions; the positions from 1 make its list, which may have holes.
template <class Value>
class ZMLazyTable {
public:
    using Key = std::variant<int, std::string>;

    struct Thunk;
    /// Nothing, a value, or a computation that leads to one of the three.
    using Slot = std::variant<std::monostate, Value, Thunk>;
    struct Thunk {
        std::function<Slot()> forceEvaluation;
    };

    [[nodiscard]] static Thunk thunk(std::function<Slot()> evaluator) { return {std::move(evaluator)}; }

    /// Writing nothing removes the key.
    void set(const Key& key, Slot slot) {
        if (std::holds_alternative<std::monostate>(slot))
            slots_.erase(key);
        else
            slots_.insert_or_assign(key, std::move(slot));
    }

    /// Runs the key's computation, if it has one, and keeps the result. One that throws stays in place.
    [[nodiscard]] std::optional<Value> get(const Key& key) {
        const auto found = slots_.find(key);
        Slot slot = found == slots_.end() ? Slot() : found->second;
        while (const auto* pending = std::get_if<Thunk>(&slot))
            slot = pending->forceEvaluation();
        set(key, slot);
        const auto* value = std::get_if<Value>(&slot);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// The highest position that holds anything.
    [[nodiscard]] int len() const {
        // Positions sort before names.
        const auto firstName = slots_.lower_bound(std::string());
        return firstName == slots_.begin() ? 0 : std::max(0, std::get<int>(std::prev(firstName)->first));
    }

    /// The list up to its first hole, worked out.
    [[nodiscard]] std::vector<Value> arrayPairs() {
        std::vector<Value> list;
        while (auto value = get(static_cast<int>(list.size()) + 1))
            list.push_back(std::move(*value));
        return list;
    }

    /// A plain copy of every key that is there now, worked out.
    [[nodiscard]] std::map<Key, Value> pairs() {
        std::map<Key, Value> all;
        for (const auto& [key, slot] : std::map(slots_))
            if (auto value = get(key))
                all.emplace(key, std::move(*value));
        return all;
    }

private:
    std::map<Key, Slot> slots_;
};

} // namespace mw::zm
