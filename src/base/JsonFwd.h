/// Declares `Json` for headers. The full definition, in Json.h, is slow to compile.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace mw {

using Json = nlohmann::json;

} // namespace mw
