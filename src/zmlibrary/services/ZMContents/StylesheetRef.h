#pragma once

#include <memory>
#include <string>
#include <variant>

namespace mw::zm {

/// A ready-made content's default stylesheet, a given one, or one that the loader holds under a path.
template <class Stylesheet>
using StylesheetRef = std::variant<std::monostate, std::shared_ptr<const Stylesheet>, std::string>;

} // namespace mw::zm
