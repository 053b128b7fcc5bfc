/// The content checker: finds whatever would break or spoil a reading of the story, on any path.
#pragma once

#include "check/Content.h"

namespace mw::tools {

struct Report {
    struct Length {
        /// Every text of the story, each wording of a flag text included.
        int words = 0;
        /// Of an entry's own text.
        int shortestEntry = 0;
        int longestEntry = 0;
    };

    /// Each begins with its place.
    Names problems{};
    std::map<std::string_view, Length> lengthByLocale{};
    /// The entries in which a season can end.
    std::set<int> endings{};

    void add(std::string_view place, std::string_view problem);
};

[[nodiscard]] Report check(const Story& story, const Catalogue& catalogue);

} // namespace mw::tools
