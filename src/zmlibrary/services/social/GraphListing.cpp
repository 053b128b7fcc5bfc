/*
 * Collects the matching entries of a graph listing page by page. Each addPage answers the path to
 * fetch next, and once none comes back, whole returns the last page with everything gathered;
 * clear makes it ready for another listing.
 */
#include "zmlibrary/services/social/GraphListing.h"

#include "base/Json.h"

namespace mw::zm {
namespace {

bool matches(const Json& entry, const Json& filters) {
    for (const auto& [field, wanted] : filters.items())
        if (member(entry, field) != wanted)
            return false;
    return true;
}

} // namespace

GraphListing::GraphListing(std::string graphAddress)
    : graphAddress_(std::move(graphAddress)), entries_(std::make_unique<Json>(Json::array())) {}

GraphListing::~GraphListing() = default;

void GraphListing::clear() {
    entries_->clear();
}

std::optional<std::string> GraphListing::addPage(const Json& page, const Json& filters) {
    const Json& data = member(page, "data");
    if (!data.is_array())
        return std::nullopt;
    for (const Json& entry : data)
        if (matches(entry, filters))
            entries_->push_back(entry);

    const auto next = textAt(member(page, "paging"), "next");
    // The slash is part of the test so that a longer host name that merely begins with the address
    // does not pass.
    if (!next || !next->starts_with(graphAddress_ + '/'))
        return std::nullopt;
    // A remainder of "v2.0/me/friends?limit=5" loses its version and is returned as
    // "me/friends?limit=5&", ready for another parameter.
    std::string path = next->substr(graphAddress_.size() + 1);
    if (path.starts_with('v') && path.find('/') != path.npos)
        path.erase(0, path.find('/') + 1);
    return path + '&';
}

Json GraphListing::whole(Json lastPage) const {
    if (!lastPage.is_object())
        lastPage = Json::object();
    lastPage["data"] = *entries_;
    return lastPage;
}

} // namespace mw::zm
