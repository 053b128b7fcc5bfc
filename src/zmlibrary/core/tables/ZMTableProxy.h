/// Views of a JSON record or list. Where no rule is needed, a `const Json&` is the read-only view.
#pragma once

#include "base/JsonFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mw::zm {

/// A read-only view that has the keys of its source and reads their values through its maker's rule.
/// It copies nothing, and asks the rule on every read. A list's keys are its positions as text, from "0".
class ZMTableProxy {
public:
    /// Its answer must live as long as the view.
    using ReadRule = std::function<const Json&(std::string_view key)>;

    ZMTableProxy(std::shared_ptr<const Json> source, ReadRule read);
    /// Shows the source's own values.
    [[nodiscard]] static ZMTableProxy newReadOnly(std::shared_ptr<const Json> source);

    [[nodiscard]] const Json& operator[](std::string_view key) const { return read_(key); }
    [[nodiscard]] std::vector<std::string> keys() const;
    /// The length of a list; 0 for a record.
    [[nodiscard]] std::size_t len() const;

    /// A plain record or list of what the view shows.
    [[nodiscard]] Json generalTableCopy() const;

private:
    std::shared_ptr<const Json> source_;
    ReadRule read_;
};

/// The member of a record or, for a key that spells a position, the element of a list; else a null value.
[[nodiscard]] const Json& valueAt(const Json& table, std::string_view key);

} // namespace mw::zm
