/*
 * Reads fixed sheet layouts from the catalogue and packs boxes for sheets that have none.
 * loadSheetCatalogue parses each entry and refuses it if a frame touches the border, crowds
 * another or has source sizes that disagree, so later code can count on those rules. packBoxes
 * tries several widths with packInRows, which writes positions straight into the caller's boxes.
 * All lengths are in base units except masterSource, which is at the master scale.
 */
#include "assets/art/SheetLayout.h"

#include "assets/pipeline/JsonSource.h"

#include <algorithm>
#include <cmath>

namespace mw::tools {
namespace {

// Serves sizes and points alike, as both are built from two integers in order. A list that is too
// short throws; further elements are ignored.
template <typename Pair>
Pair pairOf(const Json& list) {
    return {list.at(0).get<int>(), list.at(1).get<int>()};
}

SheetLayout layoutOf(const Json& json) {
    SheetLayout layout{.size = pairOf<PixelSize>(json.at("size")), .border = json.at("border"), .frames = {}};
    const auto sizeAt = [](const Json& frame, const char* key) {
        const Json& size = member(frame, key);
        return size.is_null() ? std::nullopt : std::optional(pairOf<PixelSize>(size));
    };
    for (const auto& frame : json.at("frames")) {
        layout.frames.push_back({
            .name = frame.at("name"),
            .packed = {pairOf<PixelPoint>(frame.at("at")), pairOf<PixelSize>(frame.at("size"))},
            .source = sizeAt(frame, "source"),
            .masterSource = sizeAt(frame, "source-ipadhd"),
        });
    }
    // The catalogue may list frames in any order, but loadSheet finds them by binary search.
    std::ranges::sort(layout.frames, {}, &FrameLayout::name);
    return layout;
}

/// The frame whose canvas at the master scale doesn't come down to its canvas at the base scale, if any.
const FrameLayout* mismatchedMasterSource(const SheetLayout& layout) {
    // Rounds as sourceLength does for the base scale, so that the descriptor there states the
    // catalogue's source size. With a master scale of 4, 401 comes down to 100 and 402 to 101.
    const auto reduced = [](int length) { return (length + kMasterScale / 2) / kMasterScale; };
    for (const FrameLayout& frame : layout.frames) {
        // A master size without a base size has nothing to agree with, and counts as a mismatch.
        if (frame.masterSource &&
            (!frame.source || reduced(frame.masterSource->width) != frame.source->width ||
             reduced(frame.masterSource->height) != frame.source->height)) {
            return &frame;
        }
    }
    return nullptr;
}

/// The first frame that reaches into the sheet's border, if any.
const FrameLayout* frameOutside(const SheetLayout& layout) {
    const auto found = std::ranges::find_if(layout.frames, [&](const FrameLayout& frame) {
        const PixelBox& box = frame.packed;
        // With a border of 2 on a sheet 64 wide, a frame may span 2..62 at most.
        return std::min(box.at.x, box.at.y) < layout.border ||
               box.right() + layout.border > layout.size.width ||
               box.bottom() + layout.border > layout.size.height;
    });
    return found != layout.frames.end() ? &*found : nullptr;
}

/// Two frames that come nearer each other than the border, if any: a frame placed by hand on a full sheet.
std::optional<std::pair<std::string, std::string>> crowdedFrames(const SheetLayout& layout) {
    // Only one box of a pair is grown, by the whole border, so a gap of exactly the border passes.
    // With a border of 2, a frame that ends at 10 allows a neighbour at 12 but not at 11.
    const auto grown = [&](const PixelBox& box) {
        return PixelBox{{box.at.x - layout.border, box.at.y - layout.border},
                        {box.size.width + 2 * layout.border, box.size.height + 2 * layout.border}};
    };
    for (auto first = layout.frames.begin(); first != layout.frames.end(); ++first) {
        const PixelBox a = grown(first->packed);
        for (auto second = std::next(first); second != layout.frames.end(); ++second) {
            const PixelBox& b = second->packed;
            if (a.at.x < b.right() && b.at.x < a.right() && a.at.y < b.bottom() && b.at.y < a.bottom()) {
                return std::pair(first->name, second->name);
            }
        }
    }
    return std::nullopt;
}

/// Lays the boxes out in rows no wider than `width`, or than the widest box.
PixelSize packInRows(const std::vector<PixelBox*>& boxes, int spacing, int width) {
    // Both the pen and the used size already include the spacing after the last box, so a new row
    // can start right at used.height. With no boxes the result is just the spacing each way.
    PixelSize used{spacing, spacing};
    PixelPoint pen{spacing, spacing};
    for (PixelBox* box : boxes) {
        // With spacing 2 and width 64, a second box of 30 would need 34 + 30 + 2 = 66 and starts a
        // new row. A first box that is too wide "moves" to where the pen already is, so no empty
        // row appears.
        if (pen.x + box->size.width + spacing > width) {
            pen = {spacing, used.height};
        }
        box->at = pen;
        pen.x = box->right() + spacing;
        used = {std::max(used.width, pen.x), std::max(used.height, box->bottom() + spacing)};
    }
    return used;
}

} // namespace

// Undoes the key that loadSheetCatalogue builds: "assets/hero-sheet" becomes "hero". A path
// without these parts is returned as it is.
std::string catalogueName(std::string_view resourcePath) {
    std::string_view name = resourcePath;
    if (name.starts_with("assets/")) {
        name.remove_prefix(std::string_view("assets/").size());
    }
    if (name.ends_with("-sheet")) {
        name.remove_suffix(std::string_view("-sheet").size());
    }
    return std::string(name);
}

SheetCatalogue loadSheetCatalogue(const fs::path& artFolder) {
    const fs::path file = artFolder / kCatalogueFile;
    if (!fs::exists(file)) {
        // No catalogue means no fixed layouts, so loadSheet packs every sheet.
        return {};
    }
    return readJsonSource(file, [&](const Json& json) {
        SheetCatalogue catalogue;
        for (const auto& [name, sheet] : json.items()) {
            SheetLayout& layout = catalogue["assets/" + name + "-sheet"] = layoutOf(sheet);
            // Has to follow the assignment above, which replaces the whole layout.
            layout.entry = sheet.dump();
            if (const FrameLayout* frame = frameOutside(layout)) {
                throw SourceError(file,
                                  name + ": \"" + frame->name +
                                      "\" lies outside the sheet's border; grow its \"size\" to hold it");
            }
            if (const auto crowded = crowdedFrames(layout)) {
                throw SourceError(file, name + ": \"" + crowded->first + "\" and \"" + crowded->second +
                                            "\" are nearer each other than the border");
            }
            if (const FrameLayout* frame = mismatchedMasterSource(layout)) {
                throw SourceError(file, name + ": the source-ipadhd of \"" + frame->name +
                                            "\" doesn't come down to its source");
            }
        }
        return catalogue;
    });
}

PixelSize packBoxes(std::vector<PixelBox*> boxes, int spacing) {
    // Tallest first, so that boxes in a row are of similar height and little is wasted below them.
    // The stable sort keeps equal heights in the caller's order, which makes the result
    // repeatable. Only this copy of the pointers is reordered.
    std::ranges::stable_sort(boxes, std::greater{}, [](const PixelBox* box) { return box->size.height; });
    double area = 0;
    for (const PixelBox* box : boxes) {
        area += (box->size.width + spacing) * (box->size.height + spacing);
    }

    // Of the widths that give a roughly square sheet, take the one that wastes least.
    const auto areaAt = [&](int width) {
        const PixelSize size = packInRows(boxes, spacing, width);
        return size.width * size.height;
    };
    // An area of 10000 gives a side of 100, and widths from 100 to 150 are tried in steps of 2.
    // Ties keep the narrowest.
    const int side = static_cast<int>(std::sqrt(area));
    int best = side;
    for (int width = side; width <= side * 3 / 2; width += 2) {
        if (areaAt(width) < areaAt(best)) {
            best = width;
        }
    }
    // Each trial has moved the boxes, so they must be laid out once more at the width that won.
    return packInRows(boxes, spacing, best);
}

} // namespace mw::tools
