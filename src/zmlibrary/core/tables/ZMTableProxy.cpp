/*
 * Shows a shared JSON record or list through a rule that supplies the values. keys() and len()
 * look at the source itself, while single reads and generalTableCopy() ask the rule.
 */
#include "zmlibrary/core/tables/ZMTableProxy.h"

#include "base/Json.h"
#include "base/Text.h"

namespace mw::zm {

ZMTableProxy::ZMTableProxy(std::shared_ptr<const Json> source, ReadRule read)
    : source_(std::move(source)), read_(std::move(read)) {}

ZMTableProxy ZMTableProxy::newReadOnly(std::shared_ptr<const Json> source) {
    // The rule holds its own share of the source, which keeps its answers valid as long as the
    // view.
    return {source, [source](std::string_view key) -> const Json& { return valueAt(*source, key); }};
}

std::vector<std::string> ZMTableProxy::keys() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : source_->items())
        names.push_back(name);
    return names;
}

std::size_t ZMTableProxy::len() const {
    return source_->is_array() ? source_->size() : 0;
}

Json ZMTableProxy::generalTableCopy() const {
    // Copying the source first gives the right type and keys; then each top-level value is
    // replaced by the rule's answer.
    Json copy = *source_;
    for (const auto& [name, value] : copy.items())
        value = read_(name);
    return copy;
}

const Json& valueAt(const Json& table, std::string_view key) {
    // A record, or a key that isn't a number, gives -1 and goes on to member(). In a list of
    // three, "2" finds the last element and "3" finds none.
    const int position = table.is_array() ? text::toInt(key).value_or(-1) : -1;
    if (position >= 0 && position < std::ssize(table))
        return table[static_cast<std::size_t>(position)];
    return member(table, key);
}

} // namespace mw::zm
