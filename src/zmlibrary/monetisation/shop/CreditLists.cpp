/*
 * Converts credit amounts from and to JSON; one bad entry fails the whole list, so a caller never
 * gets a shortened one.
 */
#include "zmlibrary/monetisation/shop/CreditLists.h"

#include "base/Json.h"

namespace mw::zm {

Result<CreditAmounts> parseCreditAmounts(const Json& list) {
    if (list.is_object() && list.empty())
        return CreditAmounts{};
    if (!list.is_array())
        return Failure{"a list of credits is no list"};
    CreditAmounts amounts;
    for (const Json& entry : list) {
        auto name = textAt(entry, "name");
        const auto quantity = intAt(entry, "quantity");
        // The number is compared with its whole reading, so a quantity of 2.5 fails instead of
        // being cut to 2.
        if (!name || !quantity || numberAt(entry, "quantity") != *quantity)
            return Failure{"a credit has no name or no whole quantity: " + toJsonText(entry)};
        amounts.push_back({std::move(*name), *quantity});
    }
    return amounts;
}

Json toJson(const CreditAmounts& amounts) {
    Json list = Json::array();
    for (const CreditAmount& amount : amounts)
        list.push_back({{"name", amount.name}, {"quantity", amount.quantity}});
    return list;
}

} // namespace mw::zm
