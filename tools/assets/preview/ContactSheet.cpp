/*
 * Draws chosen frames onto one labelled picture for looking at, and describes them as text.
 * `renderForContact` loads a sheet's folder or a single file into the same `SheetSource`, filters
 * it by name and renders the frames in parallel. `contactSheet` then packs one cell for each frame
 * and paints into it. Rendered canvases are in master pixels, `kMasterScale` to a base unit, while
 * layouts and windows are in base units, so each step has to convert between the two.
 */
#include "assets/preview/ContactSheet.h"

#include "assets/pipeline/Parallel.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>

namespace mw::tools {
namespace {

constexpr int kSpacing = 8;
constexpr int kLabelHeight = 16;
constexpr double kLabelSize = 11;
constexpr double kLabelAdvance = 6.7;

/// The nearest folder above the source that holds the catalogue, or that of the working folder's checkout.
fs::path artFolderOf(const fs::path& source) {
    // The search starts at the source itself, so the art folder can be given directly, and ends at
    // the root, which has no relative part.
    for (fs::path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / kCatalogueFile)) {
            return folder;
        }
    }
    return fs::absolute("content/art");
}

/// The pictures of one file, in the order in which they are written.
SheetSource loadFileAsSheet(const fs::path& file, const fs::path& art) {
    SheetSource sheet;
    for (const Drawing& drawing : loadDrawings(file, art)) {
        // Each picture becomes a frame of its full size, packed at the origin, so that both kinds
        // of source can be rendered the same way.
        sheet.layout.frames.push_back(
            {.name = drawing.name, .packed = {{}, drawing.size()}, .source = std::nullopt});
        sheet.drawings.emplace(drawing.name, drawing);
    }
    return sheet;
}

bool isChosen(const std::string& name, const ContactOptions& options) {
    const auto matches = [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    };
    // One matching pattern is enough. `fnmatch` must match the whole name, so "hair" doesn't
    // choose "hair_front".
    return options.frames.empty() || std::ranges::any_of(options.frames, matches);
}

void setColour(cairo_t* painter, unsigned long rgb, double alpha = 1) {
    // Cairo takes channels from 0 to 1: for 0xff3030, a shift of 16 gives 0xff, so red is 1, and a
    // shift of 8 gives 0x30, so green is about 0.19.
    const auto channel = [&](int shift) { return static_cast<double>((rgb >> shift) & 0xff) / 255; };
    cairo_set_source_rgba(painter, channel(16), channel(8), channel(0), alpha);
}

void outline(cairo_t* painter, PixelBox box, double scale) {
    // Moved out by half a pixel, so that the line falls on whole pixels and hides nothing inside.
    // At scale 2, a box 10 wide at 0 is stroked from -0.5 to 20.5 and covers the pixels just
    // outside 0 to 20.
    cairo_rectangle(painter, box.at.x * scale - 0.5, box.at.y * scale - 0.5, box.size.width * scale + 1,
                    box.size.height * scale + 1);
    cairo_set_line_width(painter, 1);
    cairo_stroke(painter);
}

// Paints at the current origin, which the caller has moved to the frame's cell. A frame with a
// fault is shown unclipped, with outlines and label in red, whatever the options say.
void paintFrame(cairo_t* painter, const RenderedFrame& frame, const ContactOptions& options) {
    const PixelBox window{frame.window, frame.layout.packed.size};
    const bool isSound = frame.fault.empty();
    cairo_save(painter);
    cairo_scale(painter, options.scale / kMasterScale, options.scale / kMasterScale);
    // Shows just what would be packed. The clip is set after the scaling, so its box is in master
    // pixels.
    if (const PixelBox kept = window * kMasterScale; isSound) {
        cairo_rectangle(painter, kept.at.x, kept.at.y, kept.size.width, kept.size.height);
        cairo_clip(painter);
    }
    cairo_set_source_surface(painter, frame.canvas.surface().get(), 0, 0);
    cairo_paint(painter);
    // Drops the scaling and the clip, which would otherwise distort the outlines and cut off the
    // label.
    cairo_restore(painter);

    if (options.outlines || !isSound) {
        setColour(painter, 0xffffff, 0.25);
        outline(painter, {{}, frame.layout.canvas()}, options.scale);
        setColour(painter, isSound ? 0x8fd07a : 0xff3030, 0.8);
        outline(painter, window, options.scale);
    }
    setColour(painter, isSound ? 0xb9a6e0 : 0xff3030);
    cairo_move_to(painter, 0, frame.layout.canvas().height * options.scale + kLabelSize + 2);
    cairo_show_text(painter, frame.layout.name.c_str());
}

} // namespace

std::vector<RenderedFrame> renderForContact(const fs::path& source, const ContactOptions& options) {
    // Fails when the source doesn't exist. The result is absolute, which lets `artFolderOf` climb
    // through all the folders above.
    const fs::path path = fs::canonical(source);
    const fs::path art = artFolderOf(path);
    SheetSource sheet =
        fs::is_directory(path) ? loadSheet(path, art, loadSheetCatalogue(art)) : loadFileAsSheet(path, art);
    std::erase_if(sheet.layout.frames,
                  [&](const FrameLayout& frame) { return !isChosen(frame.name, options); });
    if (sheet.layout.frames.empty()) {
        throw SourceError(source, "has no such frames");
    }

    // Sized beforehand, so that each worker writes to a slot of its own and no lock is needed, and
    // the order stays that of the layout.
    std::vector<RenderedFrame> frames(sheet.layout.frames.size());
    parallelFor(frames.size(), 0,
                [&](std::size_t index) { frames[index] = renderFrame(sheet, sheet.layout.frames[index]); });
    return frames;
}

Bitmap contactSheet(const std::vector<RenderedFrame>& frames, const ContactOptions& options) {
    // Must not grow once `toPack` holds pointers to its elements.
    std::vector<PixelBox> cells(frames.size());
    std::vector<PixelBox*> toPack;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const FrameLayout& layout = frames[index].layout;
        const double labelWidth = static_cast<double>(layout.name.size()) * kLabelAdvance;
        // A long name widens its cell: 10 letters need 67 pixels, so a canvas 20 units wide at
        // scale 2 gets 67 rather than 40.
        cells[index].size = {static_cast<int>(std::max(layout.canvas().width * options.scale, labelWidth)),
                             static_cast<int>(layout.canvas().height * options.scale) + kLabelHeight};
        toPack.push_back(&cells[index]);
    }

    // Packing also sets each cell's `at`, which the painting below relies on.
    Bitmap image(packBoxes(toPack, kSpacing));
    const auto painter = image.painter();
    setColour(painter.get(), std::stoul(options.background, nullptr, 16));
    cairo_paint(painter.get());
    cairo_select_font_face(painter.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(painter.get(), kLabelSize);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Without the reset, each cell's offset would be added to the ones before it.
        cairo_identity_matrix(painter.get());
        cairo_translate(painter.get(), cells[index].at.x, cells[index].at.y);
        paintFrame(painter.get(), frames[index], options);
    }
    return image;
}

std::string describe(const RenderedFrame& frame) {
    // The ink is measured in master pixels and the rest of the line in base units. Dividing as
    // doubles keeps fractions of a unit.
    const auto base = [](int pixels) { return static_cast<double>(pixels) / kMasterScale; };
    std::string ink = "blank";
    if (const auto& box = frame.ink) {
        ink = fmt::format("ink {}x{} at {},{}", base(box->size.width), base(box->size.height),
                          base(box->at.x), base(box->at.y));
    }
    const FrameLayout& layout = frame.layout;
    return fmt::format("{:<32} canvas {}x{}, window {}x{} at {},{}, {}", layout.name, layout.canvas().width,
                       layout.canvas().height, layout.packed.size.width, layout.packed.size.height,
                       frame.window.x, frame.window.y, ink);
}

} // namespace mw::tools
