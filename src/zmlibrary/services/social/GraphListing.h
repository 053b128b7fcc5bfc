#pragma once

#include "base/JsonFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace mw::zm {

/// Gathers the entries of a graph listing across its pages.
class GraphListing {
public:
    /// `graphAddress` has its scheme and no closing slash.
    explicit GraphListing(std::string graphAddress);
    ~GraphListing();

    void clear();
    /// Takes the entries that have every field of `filters`, which may be null, and answers the path of the
    /// next page. A next page on another host ends the listing, since the token must not follow it there.
    [[nodiscard]] std::optional<std::string> addPage(const Json& page, const Json& filters);
    /// The last page as a record, with all entries as its "data".
    [[nodiscard]] Json whole(Json lastPage) const;

private:
    std::string graphAddress_;
    std::unique_ptr<Json> entries_;
};

} // namespace mw::zm
