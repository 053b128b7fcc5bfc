/*
 * Builds a tree of avatar elements from rows of the shipped database. buildTree makes an element
 * and, by recursion, its children, while construct picks the class from the row's type name. The
 * images met on the way are noted, and once the tree is whole those that use the same sheet are
 * given one shared list of frame names. A missing row or an unknown type throws, so the caller
 * gets no partial tree.
 */
#include "game/Avatar/AvatarFactory.h"

#include "base/Json.h"
#include "game/Avatar/AvatarGroup.h"
#include "game/Avatar/AvatarImage.h"
#include "game/Avatar/AvatarSkeleton.h"
#include "game/Avatar/DB/AvatarRecords.h"
#include "game/Models/SuspendedConnection.h"
#include "zmlibrary/storage/sql/Databases.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

#include <fmt/core.h>

#include <map>

namespace mw::game {
namespace {

template <class Row>
Row read(zm::Database& data, int id) {
    auto row = zm::Table<Row>(data).find(id);
    if (!row)
        throw Error(fmt::format("ERROR : AvatarFactory : buildElement - no {} {}", Row::kTable, id));
    return *std::move(row);
}

std::vector<std::string> namesIn(const std::string& list) {
    return Json::parse(list).get<std::vector<std::string>>();
}

} // namespace

AvatarFactory::AvatarFactory(const zm::SkeletonServices& services)
    : services_(services), data_(services.databases.openShipped(kDataFile)),
      suspension_(closeWhileSuspended(data_, services.engine.events())) {}

std::shared_ptr<AvatarElement> AvatarFactory::buildElement(int elementId) const {
    // Held weakly, so that this list does not keep displaced images alive and their frames stay
    // out of the shared lists.
    std::vector<std::weak_ptr<AvatarImage>> images;
    auto element = buildTree(elementId, images);
    // A garment's layers are a few frames of a sheet that holds every garment of their kind: they are drawn
    // from a picture of those frames alone, which the layers share, so that one call still draws a dyed
    // frame and the plain one over it.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<std::vector<std::string>>> framesOfSheets;
    // An image that a later one displaced from its slot is gone already.
    for (const std::weak_ptr<AvatarImage>& held : images) {
        const std::shared_ptr<AvatarImage> image = held.lock();
        if (!image)
            continue;
        const zm::ImageParams& style = image->imageStyle();
        auto& frames = framesOfSheets[{style.imageSheet.imageSheet, style.imageSheet.sheetInfo}];
        if (!frames)
            frames = std::make_shared<std::vector<std::string>>();
        // The list is shared while it still grows: with images a and b of one sheet, a is handed
        // it with one name in it, and b's name then goes into the same list.
        frames->push_back(style.name);
        image->drawFromFramesOf(frames);
    }
    return element;
}

std::shared_ptr<AvatarElement>
AvatarFactory::buildTree(int elementId, std::vector<std::weak_ptr<AvatarImage>>& images) const {
    const auto row = read<ElementRow>(data_, elementId);
    auto element = construct(row);
    // The id and the slot have to be set before the element is returned, since the parent files it
    // by its slot.
    element->id = row.id;
    element->slot = row.slot;
    if (auto image = std::dynamic_pointer_cast<AvatarImage>(element))
        images.push_back(image);
    // The rows have to form a tree, since an edge back to an ancestor would recurse without end.
    // Of two children with the same slot a container keeps the later one, and a colour, which
    // takes no children, drops what it is given.
    for (const auto& edge : zm::Table<ChildElementRow>(data_).findBy(&ChildElementRow::elementId, row.id))
        element->insertElement(buildTree(edge.childId, images));
    return element;
}

// The type name chooses the table and typeId is the row within it, which is a different number
// from the element's own id.
std::shared_ptr<AvatarElement> AvatarFactory::construct(const ElementRow& element) const {
    if (element.typeName == "Color") {
        const auto row = read<AvatarColorRow>(data_, element.typeId);
        return std::make_shared<AvatarColor>(Color::bytes(row.red, row.green, row.blue, row.alpha));
    }
    if (element.typeName == "Group") {
        const auto row = read<AvatarGroupRow>(data_, element.typeId);
        // A null list of slots gives the group the default slot alone.
        return std::make_shared<AvatarGroup>(row.slots ? namesIn(*row.slots)
                                                       : std::vector<std::string>{kDefaultSlot});
    }
    if (element.typeName == "Image") {
        const auto row = read<AvatarImageRow>(data_, element.typeId);
        return std::make_shared<AvatarImage>(services_.style,
                                             zm::ImageParams{row.name, {row.imageSheet, row.sheetInfo}});
    }
    if (element.typeName == "Skeleton") {
        const auto row = read<AvatarSkeletonRow>(data_, element.typeId);
        return std::make_shared<AvatarSkeleton>(services_, *zm::SkeletonConfig::parse(row.baseConfig),
                                                namesIn(row.defaultGroups));
    }
    throw Error(fmt::format("ERROR : AvatarFactory : buildElement - element {} is of the unknown type '{}'",
                            element.id, element.typeName));
}

} // namespace mw::game
