/// Lists of credit amounts as documents keep them: `[{"name": "kCreditEnergy", "quantity": 5}]`.
#pragma once

#include "base/Error.h"
#include "base/JsonFwd.h"
#include "zmlibrary/monetisation/ZMProductsConfig.h"

namespace mw::zm {

/// Fails unless each entry has a name and a whole quantity. An empty object is an empty list, as an encoder
/// that can't tell the two apart writes one.
[[nodiscard]] Result<CreditAmounts> parseCreditAmounts(const Json& list);
[[nodiscard]] Json toJson(const CreditAmounts& amounts);

} // namespace mw::zm
