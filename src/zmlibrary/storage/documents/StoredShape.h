/// What the values of a saved document may be.
#pragma once

#include "base/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {

/// Whatever the game writes in a document, and nothing else. A value outside it, such as a negative count or
/// a time that no calendar shows, can only come from damage, and is taken out before anybody reads it; what
/// the shape says nothing of is kept as it is.
class StoredShape {
public:
    using Fits = std::function<bool(const Json&)>;

    /// Anything at all.
    StoredShape();
    /// A plain value that `fits`.
    explicit StoredShape(Fits fits);

    /// A whole number from 0 up to the largest int, as a count is.
    [[nodiscard]] static StoredShape count();
    /// A whole number within bounds.
    [[nodiscard]] static StoredShape whole(double least, double most);
    /// Any finite number.
    [[nodiscard]] static StoredShape number();
    /// Seconds since the epoch, no further from it than the end of the year 9999 either way.
    [[nodiscard]] static StoredShape time();
    /// Seconds since the epoch that a system's clock can be set to, as many as a time_t holds, whether or not
    /// a calendar shows them.
    [[nodiscard]] static StoredShape clockReading();
    [[nodiscard]] static StoredShape flag();
    [[nodiscard]] static StoredShape text();

    /// An object: each named member of its own shape, every other one of `others`. A name with a "*" stands
    /// for every name that begins with what comes before it and ends with what comes after it.
    [[nodiscard]] static StoredShape record(std::map<std::string, StoredShape, std::less<>> members,
                                            StoredShape others = {});
    /// An array; an element that doesn't fit is taken out whole.
    [[nodiscard]] static StoredShape list(StoredShape each);

    /// A plain value that fits either.
    [[nodiscard]] StoredShape operator|(const StoredShape& other) const;
    /// Fits only whole: a record that would lose a member doesn't fit at all.
    [[nodiscard]] StoredShape whole() const;

    /// Takes out of `value` each part that doesn't fit, and adds where it was and what it held to `refused`.
    /// False, with nothing taken out, when `value` itself doesn't fit.
    bool prune(Json& value, std::vector<std::string>& refused, const std::string& place = {}) const;

private:
    struct Rule;
    explicit StoredShape(std::shared_ptr<const Rule> rule) : rule_(std::move(rule)) {}

    [[nodiscard]] const StoredShape& shapeOf(std::string_view name) const;

    std::shared_ptr<const Rule> rule_;
};

} // namespace mw::zm
