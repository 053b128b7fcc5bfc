/*
 * Finds the bones, slots, skins and animations of a skeleton by name, through one linear scan that
 * all four share. The find methods give a position or nothing; skin() and animation() turn that
 * position into a reference, or into an error that names the skeleton's file.
 */
#include "engine/skeleton/SkeletonData.h"

#include "base/Error.h"

#include <fmt/core.h>

namespace mw {
namespace {

// Scans from the front, so the first of two entries with the same name wins.
template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

std::optional<std::size_t> SkeletonData::findSkin(std::string_view name) const {
    return indexOf(skins, name);
}

std::optional<std::size_t> SkeletonData::findAnimation(std::string_view name) const {
    return indexOf(animations, name);
}

// The reference points into `skins`, so it must not outlive this data.
const Skin& SkeletonData::skin(std::string_view name) const {
    if (const auto index = findSkin(name))
        return skins[*index];
    throw Error(fmt::format("{}: no skin \"{}\"", fileName, name));
}

const Animation& SkeletonData::animation(std::string_view name) const {
    if (const auto index = findAnimation(name))
        return animations[*index];
    throw Error(fmt::format("{}: no animation \"{}\"", fileName, name));
}

} // namespace mw
