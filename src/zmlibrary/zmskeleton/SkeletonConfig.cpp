/*
 * Turns a stored JSON record into a SkeletonConfig: parse() hands the text to readJsonText, along
 * with read() as the function that fills the fields. Callbacks and other fields that read()
 * doesn't set keep their defaults.
 */
#include "zmlibrary/zmskeleton/SkeletonConfig.h"

#include "base/JsonCursor.h"

namespace mw::zm {
namespace {

std::vector<std::string> readNames(const JsonCursor& list) {
    std::vector<std::string> names;
    for (const JsonCursor& name : list.items())
        names.push_back(name.text());
    return names;
}

// An absent path stays empty, so that its default can be worked out later from the skeleton file's
// folder.
std::optional<std::string> readPath(const JsonCursor& path) {
    return path ? std::optional(path.text()) : std::nullopt;
}

SkeletonConfig read(const JsonCursor& record) {
    SkeletonConfig config{.json = record["json"].text(),
                          .baseImageSheetFolder = readPath(record["baseImageSheetFolder"]),
                          .baseSheetInfoPath = readPath(record["baseSheetInfoPath"])};
    for (const JsonCursor& state : record["animationStates"].members()) {
        // The order of the states shares the object with the states themselves, so no state can be
        // called zIndex.
        if (state.key() == "zIndex")
            config.zIndex = readNames(state);
        else
            config.animationStates.push_back(
                {.name = state.key(), .animations = readNames(state["animations"])});
    }
    for (const JsonCursor& from : record["mixes"].members())
        for (const JsonCursor& to : from.members())
            config.mixes.push_back({from.key(), to.key(), Seconds(to.number())});
    return config;
}

} // namespace

Result<SkeletonConfig> SkeletonConfig::parse(std::string_view text) {
    return readJsonText<SkeletonConfig>(text, "skeleton configuration", read);
}

} // namespace mw::zm
