/// The rule by which the name of an attachment or an event says what it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mw::zm {

/// Either a frame of a sheet or a custom attachment.
struct AttachmentNames {
    std::string imageName;
    std::string sheetName;
    /// Whole paths that a skeleton's own rule may give, in place of its base folder and base path.
    std::optional<std::string> imageSheet;
    std::optional<std::string> sheetInfo;

    /// With its underscore, as in "_txt".
    std::string customAttachmentType;
    std::string customAttachmentName;

    [[nodiscard]] bool isCustom() const { return !customAttachmentType.empty(); }
};

/// "hair/braid" is the frame "braid" of "Hair-sheet", and "_txt/title" is the text "title". A name without a
/// slash gives nothing.
[[nodiscard]] std::optional<AttachmentNames> namesFromDataPath(std::string_view name);

} // namespace mw::zm
