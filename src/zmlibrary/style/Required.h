#pragma once

#include "base/Error.h"

#include <string>

namespace mw::zm {

/// What `build` makes. When it throws or makes nothing, throws `failure` with the reason on a second line.
template <class Build>
auto required(const std::string& failure, Build build) {
    std::string reason = "nil";
    try {
        if (auto made = build())
            return made;
    } catch (const Error& error) {
        reason = error.what();
    }
    throw Error(failure + '\n' + reason);
}

} // namespace mw::zm
