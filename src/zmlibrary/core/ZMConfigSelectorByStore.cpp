/*
 * Reduces the store flags to one current store and looks up that store's entry in tables of text
 * or JSON. Both lookups get their key from `keyIn`, which needs a current store, so they test for
 * one first.
 */
#include "zmlibrary/core/ZMConfigSelectorByStore.h"

#include "base/Json.h"
#include "zmlibrary/core/ZMConfig.h"

namespace mw::zm {

std::string_view toText(Store store) {
    static constexpr StoreMapping kNames{"apple", "google", "amazon", "microsoft"};
    return kNames[static_cast<std::size_t>(store)];
}

ZMConfigSelectorByStore::ZMConfigSelectorByStore(const ZMStore& flags) {
    for (const auto& [store, isSet] : {std::pair{Store::Apple, flags.apple},
                                       {Store::Google, flags.google},
                                       {Store::Amazon, flags.amazon},
                                       {Store::Microsoft, flags.microsoft}}) {
        if (isSet) {
            // With Apple and Amazon set, Apple is taken first; Amazon then finds it there, so
            // several stores are noted and Amazon stays.
            multiple_ = current_.has_value();
            current_ = store;
        }
    }
}

std::string_view ZMConfigSelectorByStore::currentStoreName() const {
    return current_ ? toText(*current_) : "nil";
}

std::optional<std::string> ZMConfigSelectorByStore::indexTable(const StoreTable& table,
                                                               const StoreMapping& mapping) const {
    const auto found = current_ ? table.find(keyIn(mapping)) : table.end();
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

const Json& ZMConfigSelectorByStore::indexJson(const Json& table, const StoreMapping& mapping) const {
    // Static, because the result is a reference that has to outlive the call.
    static const Json kNothing;
    return current_ ? member(table, keyIn(mapping)) : kNothing;
}

std::string_view ZMConfigSelectorByStore::keyIn(const StoreMapping& mapping) const {
    // For Google the `ads` mapping gives "urlAndroid", and the default mapping gives "google".
    const std::string_view key = mapping[static_cast<std::size_t>(*current_)];
    return key.empty() ? toText(*current_) : key;
}

} // namespace mw::zm
