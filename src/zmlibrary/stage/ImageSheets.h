/// Turns sprite sheets into pictures. The nodes made here have no parent yet.
#pragma once

#include "engine/scene/Sprite.h"
#include "zmlibrary/stage/SheetInfo.h"

#include <span>

namespace mw::zm {

struct CoreServices;

/// A sheet's picture with its descriptor. Holding one keeps the picture loaded.
struct Sheet {
    ImageSheetPtr image;
    SheetInfoPtr info;
};

/// The scale at which `inner` just fits inside `outer`, or just covers it.
[[nodiscard]] double fitProportion(Size outer, Size inner);
[[nodiscard]] double fillProportion(Size outer, Size inner);

/// The box of the untrimmed picture about its place on the stage, under its own scale and rotation alone.
[[nodiscard]] Bounds sourceContentBounds(const Image& image);

/// Calls back on every event of the sprite, and removes it at `phase`.
void addSelfRemoveToSprite(Sprite& sprite, Sprite::Phase phase = Sprite::Phase::Loop,
                           std::function<void(Sprite::Phase)> callback = {});

class ImageSheets {
public:
    /// What a trimmed frame is measured and placed by.
    enum class Box { Untrimmed, KeptPixels };

    explicit ImageSheets(const CoreServices& services) : services_(services) {}

    /// The descriptor of a path such as "assets.ContentHome.ContentHome-sheet", read once. Null when there is
    /// none; a damaged one is also reported.
    [[nodiscard]] SheetInfoPtr scaledImageSheet(std::string_view sheetInfo);

    /// The picture is made once for as long as anything holds it. A missing file is an error.
    [[nodiscard]] Sheet newImageSheet(std::string_view imagePath, std::string_view sheetInfo);
    [[nodiscard]] Sheet newImageSheet(std::string_view imagePath, SheetInfoPtr info);
    /// With the descriptor that lies beside the image.
    [[nodiscard]] Sheet newImageSheet(std::string_view imagePath);
    /// A sheet of the named frames alone, with a descriptor of them: laid out anew in rows, or where they lie
    /// on the sheet within the box about them, whichever is the smaller. The parts of the picture that it
    /// needs are read, and the rest never is. For a figure drawn from a few frames of a large sheet that
    /// nothing else on the screen shows; where the whole sheet is shown anyway, the frames would be on the
    /// graphics card twice. A name that the sheet lacks is left out. The same frames of the same sheet are
    /// made once for as long as anything holds them.
    [[nodiscard]] Sheet newImageSheet(std::string_view imagePath, std::string_view sheetInfo,
                                      std::span<const std::string> frames);

    /// Null for a frame that the sheet lacks.
    [[nodiscard]] std::shared_ptr<Image> imageFromImageSheet(const Sheet& sheet, std::string_view name,
                                                             Box box = Box::Untrimmed) const;
    [[nodiscard]] std::shared_ptr<Image> imageFromImageSheet(const Sheet& sheet, std::size_t index,
                                                             Box box = Box::Untrimmed) const;

    /// Scaled to cover the screen, for the caller to place. A missing frame is an error.
    [[nodiscard]] std::shared_ptr<Image> bgImageFromImageSheet(const Sheet& sheet,
                                                               std::string_view name) const;
    /// Sized to cover the screen, and centred on it. A missing file is an error.
    [[nodiscard]] std::shared_ptr<Image> bgImageFromImageName(std::string_view file) const;

    [[nodiscard]] std::shared_ptr<Sprite> newSprite(const Sheet& sheet,
                                                    std::vector<SpriteSequence> sequences) const;

private:
    const CoreServices& services_;
    std::map<std::string, SheetInfoPtr, std::less<>> descriptors_;
    std::map<std::string, std::weak_ptr<const ImageSheet>, std::less<>> pictures_;
    /// The descriptor is small, and a frame's image holds the picture alone.
    struct Part {
        std::weak_ptr<const ImageSheet> picture;
        SheetInfoPtr info;
    };
    std::map<std::string, Part, std::less<>> parts_;
};

} // namespace mw::zm
