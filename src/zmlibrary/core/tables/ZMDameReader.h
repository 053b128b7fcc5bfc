/// Levels made of layers of items, with the links between the items followed.
#pragma once

#include "base/JsonFwd.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace mw::zm {

class ZMRequire;

struct DameLevel {
    struct Item {
        /// The item's own record in `document`.
        const Json& fields;
        /// In the order of the level's links.
        std::vector<const Item*> linksTo{};
        std::vector<const Item*> linksFrom{};
    };

    struct Layer {
        const Json& fields;
        std::deque<Item> items{};
    };

    std::shared_ptr<const Json> document;
    std::deque<Layer> layers;
};

namespace ZMDameReader {

/// Reads a module that is provided as `Json`. Throws when it is missing, when a layer has no items and when a
/// link names no item.
[[nodiscard]] std::unique_ptr<const DameLevel> readFile(ZMRequire& modules, std::string_view modulePath);

} // namespace ZMDameReader
} // namespace mw::zm
