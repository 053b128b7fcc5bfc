/*
 * Parses a sprite sheet's JSON descriptor into frames and a table of names, and looks frames up in
 * it. The sheet's size is read first, then the frames, then the names, since each name's number is
 * checked against the frames already read. One bad record fails the whole parse.
 */
#include "zmlibrary/stage/SheetInfo.h"

#include "base/Json.h"

#include <fmt/printf.h>

namespace mw::zm {
namespace {

// A side of zero or less counts as missing, so a size returned from here has both sides above
// zero.
std::optional<Size> sizeAt(const Json& record, std::string_view widthKey, std::string_view heightKey) {
    const auto width = numberAt(record, widthKey);
    const auto height = numberAt(record, heightKey);
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return Size{*width, *height};
}

std::optional<SheetFrame> parseFrame(const Json& record) {
    const auto x = numberAt(record, "x");
    const auto y = numberAt(record, "y");
    const auto size = sizeAt(record, "width", "height");
    if (!x || !y || !size)
        return std::nullopt;

    SheetFrame frame{
        .area = Bounds::at({*x, *y}, *size),
        .sourceOffset = {numberAt(record, "sourceX").value_or(0), numberAt(record, "sourceY").value_or(0)}};
    const auto sourceWidth = numberAt(record, "sourceWidth");
    const auto sourceHeight = numberAt(record, "sourceHeight");
    // Either source side is enough to mark the frame as trimmed, and the other falls back to the
    // kept one: 80 by 40 with only a `sourceWidth` of 100 gives 100 by 40.
    if (sourceWidth || sourceHeight)
        frame.sourceSize = Size{sourceWidth.value_or(size->width), sourceHeight.value_or(size->height)};
    return frame;
}

} // namespace

Result<SheetInfo> SheetInfo::parse(std::string_view json) {
    const Result<Json> document = parseJson(json);
    if (!document)
        return document.failure();
    const Json& sheet = member(*document, "sheet");
    const auto size = sizeAt(sheet, "sheetContentWidth", "sheetContentHeight");
    if (!size)
        return Failure{"the sheet has no size"};

    SheetInfo info{.size = *size};
    for (const Json& record : member(sheet, "frames")) {
        const auto frame = parseFrame(record);
        // The message counts from 1, as the file does.
        if (!frame)
            return Failure{fmt::format("frame {} has no place in the sheet", info.frames.size() + 1)};
        info.frames.push_back(*frame);
    }
    const Json& indexes = member(*document, "frameIndex");
    for (const auto& entry : indexes.items()) {
        // A number that can't be read becomes 0, which the range check refuses. With three frames,
        // 1 to 3 pass and are stored as 0 to 2.
        const int number = intAt(indexes, entry.key()).value_or(0);
        if (number < 1 || number > std::ssize(info.frames))
            return Failure{fmt::format("'{}' names no frame", entry.key())};
        info.frameIndex.emplace(entry.key(), number - 1);
    }
    return info;
}

std::optional<std::size_t> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

Size imageFromImageSheetSize(const SheetInfo& info, std::string_view name) {
    const auto index = info.getFrameIndex(name);
    if (!index)
        throw Error(fmt::format("ZMUtil : imageFromImageSheetSize - the sheet has no frame '{}'", name));
    return info.frames[*index].size();
}

std::vector<std::size_t> frameIndexesFromImageSheetByName(const SheetInfo& info,
                                                          const std::vector<std::string>& names) {
    std::vector<std::size_t> indexes;
    for (const std::string& name : names)
        if (const auto index = info.getFrameIndex(name))
            indexes.push_back(*index);
    return indexes;
}

std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish, int increment) {
    // A step of zero would never get past `finish`.
    if (increment == 0)
        throw Error("ERROR : ZMUtil : numberedImageNames - the increment is zero");
    std::vector<std::string> names;
    // The sign of the step picks the end test: 5 to 1 by -2 gives 5, 3, 1, while 5 to 1 by 1 gives
    // nothing.
    for (int number = start; increment > 0 ? number <= finish : number >= finish; number += increment)
        names.push_back(fmt::sprintf(format, number));
    return names;
}

std::vector<std::size_t> frameIndexesFromImageSheetByFormat(const SheetInfo& info, std::string_view format,
                                                            int start, int finish, int increment) {
    return frameIndexesFromImageSheetByName(info, numberedImageNames(format, start, finish, increment));
}

} // namespace mw::zm
