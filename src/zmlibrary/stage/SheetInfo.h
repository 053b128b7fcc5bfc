#pragma once

#include "base/Error.h"
#include "engine/scene/Image.h"

#include <map>
#include <string>

namespace mw::zm {

/// The descriptor of a sprite sheet, in pixels of its base image. The file counts frames from 1; here they
/// are counted from 0, as the engine does.
struct SheetInfo {
    [[nodiscard]] static Result<SheetInfo> parse(std::string_view json);

    [[nodiscard]] std::optional<std::size_t> getFrameIndex(std::string_view name) const;

    Size size;
    std::vector<SheetFrame> frames;
    std::map<std::string, std::size_t, std::less<>> frameIndex;
};

using SheetInfoPtr = std::shared_ptr<const SheetInfo>;

/// The untrimmed size of a frame. A name that the sheet lacks is an error.
[[nodiscard]] Size imageFromImageSheetSize(const SheetInfo& info, std::string_view name);

/// In the given order; a name that the sheet lacks adds nothing.
[[nodiscard]] std::vector<std::size_t>
frameIndexesFromImageSheetByName(const SheetInfo& info, const std::vector<std::string>& names);
/// `format` holds one number in the manner of printf, as in "walk%02d"; `finish` is included.
[[nodiscard]] std::vector<std::string> numberedImageNames(std::string_view format, int start, int finish,
                                                          int increment = 1);
[[nodiscard]] std::vector<std::size_t> frameIndexesFromImageSheetByFormat(const SheetInfo& info,
                                                                          std::string_view format, int start,
                                                                          int finish, int increment = 1);

} // namespace mw::zm
