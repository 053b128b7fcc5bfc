/*
 * Builds layers and items over a level's JSON document, then turns its links into pointers between
 * the items. The first pass stores every item and indexes those with a link id, and the second
 * looks up both ends of each link, so a link may join items of different layers. A failure throws,
 * and the unfinished level is freed.
 */
#include "zmlibrary/core/tables/ZMDameReader.h"

#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"

#include <fmt/format.h>

namespace mw::zm::ZMDameReader {
namespace {

using ItemsById = std::map<Json, DameLevel::Item*>;

[[noreturn]] void fail(std::string_view why) {
    throw Error(fmt::format("ERROR : ZMDameReader : readFile - {}", why));
}

DameLevel::Item& itemOf(const ItemsById& items, const Json& id) {
    const auto found = items.find(id);
    if (found == items.end())
        fail("no item has the link id " + toJsonText(id));
    return *found->second;
}

} // namespace

std::unique_ptr<const DameLevel> readFile(ZMRequire& modules, std::string_view modulePath) {
    auto level = std::make_unique<DameLevel>();
    // The level shares the document because the `fields` of its layers and items refer into it.
    level->document = modules.require<Json>(modulePath);
    if (!level->document)
        fail(fmt::format("no level '{}'", modulePath));

    ItemsById linkable;
    for (const Json& layerFields : member(*level->document, "layers")) {
        if (!member(layerFields, "items").is_array())
            fail("a layer has no items");
        DameLevel::Layer& layer = level->layers.emplace_back(DameLevel::Layer{layerFields});
        for (const Json& fields : layerFields.at("items")) {
            // Appending to a deque leaves its elements where they are, so the pointers kept in the
            // index and in the links stay valid.
            DameLevel::Item& item = layer.items.emplace_back(DameLevel::Item{fields});
            // An item without an id is kept but can't be linked. When two items share an id, the
            // later one gets the links.
            if (const Json& id = member(fields, "linkId"); !id.is_null())
                linkable[id] = &item;
        }
    }

    for (const Json& link : member(*level->document, "links")) {
        DameLevel::Item& from = itemOf(linkable, member(link, "from"));
        DameLevel::Item& to = itemOf(linkable, member(link, "to"));
        from.linksTo.push_back(&to);
        to.linksFrom.push_back(&from);
    }
    return level;
}

} // namespace mw::zm::ZMDameReader
