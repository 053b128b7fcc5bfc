/*
 * Looks parts up by their type and takes them down from the newest to the oldest, so that what a
 * part was built from still stands while it goes.
 */
#include "app/Assembly.h"

#include "zmlibrary/core/CoreLayer.h"

namespace mw::app {

Assembly::~Assembly() {
    if (auto* const core = static_cast<zm::CoreLayer*>(find(typeid(zm::CoreLayer))))
        core->releaseDependents();
    while (!parts_.empty())
        parts_.pop_back();
}

void Assembly::keep(Subscription subscription) {
    make<Subscription>(std::move(subscription));
}

void* Assembly::find(const std::type_info& type) const {
    // Searches from the back, so of two parts with the same type the later one is found.
    for (auto entry = parts_.rbegin(); entry != parts_.rend(); ++entry)
        if (*entry->type == type)
            return entry->part.get();
    return nullptr;
}

void* Assembly::require(const std::type_info& type) const {
    void* const part = find(type);
    if (!part)
        throw Error(std::string("ERROR : Assembly : get - no earlier step has made ") + type.name());
    return part;
}

} // namespace mw::app
