/*
 * Builds a sheet from a folder of drawings and writes it as images with JSON descriptors.
 * loadSheet pairs the drawings with a layout, from the catalogue or packed here; renderFrame draws
 * one frame at the master scale and picks the window of its canvas that goes on the sheet;
 * writeSheet copies the windows into one image. Faults of fit are collected in the frames and
 * thrown together by writeSheet, before anything is written. Layouts and windows are in base
 * units, while canvases and ink are in master pixels, so values are multiplied by kMasterScale
 * wherever they meet.
 */
#include "assets/art/Sheet.h"

#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mw::tools {
namespace {

/// Positions and packed sizes are multiples of this, in base units.
constexpr int kGrid = 2;
/// How far a window may reach past the right or bottom edge of its canvas, in pixels at each of `kScales`.
constexpr std::array<int, kScales.size()> kMostOverhangAt{2, 3, 7};
// In base units, as it is compared with canvas lengths; this relies on the first entry of kScales
// being the base scale.
constexpr int kMostOverhang = kMostOverhangAt.front();
/// The longest side of a sheet in base units: 4096 pixels at the largest scale.
constexpr int kLongestSide = 1024;

// 33 gives 17 steps of 2, so 34, while 32 stays 32.
int roundedUpToGrid(double length) {
    return static_cast<int>(std::ceil(length / kGrid)) * kGrid;
}

// The frames come out sorted by name, as the map is, which the binary search in loadSheet needs.
SheetLayout packedLayout(const std::map<std::string, Drawing>& drawings, const fs::path& folder) {
    SheetLayout layout;
    for (const auto& [name, drawing] : drawings) {
        const PixelSize size{roundedUpToGrid(drawing.width), roundedUpToGrid(drawing.height)};
        layout.frames.push_back({.name = name, .packed = {{}, size}, .source = std::nullopt});
    }
    // Pointers are taken only once all the frames are in, because a growing vector would move
    // them. packBoxes writes the positions through them. Sizes are even, so positions keep to the
    // grid as long as the border is even.
    std::vector<PixelBox*> boxes;
    for (FrameLayout& frame : layout.frames) {
        boxes.push_back(&frame.packed);
    }
    layout.size = packBoxes(boxes, layout.border);
    if (std::max(layout.size.width, layout.size.height) > kLongestSide) {
        throw SourceError(folder,
                          fmt::format("the frames need {}x{}, but a sheet measures at most {} each way",
                                      layout.size.width, layout.size.height, kLongestSide));
    }
    return layout;
}

/// A canvas's length at a scale. Each variant is the largest one's, divided and rounded half up. Unless the
/// catalogue gives the largest, it is four times the base; a window that overhangs by the whole allowance
/// would then pass the larger variants' limits unless that one is a pixel longer.
int sourceLength(int canvas, std::optional<int> master, int windowEnd, Scale scale) {
    // Take a canvas of 100 with a window that ends at 102. The largest becomes 401, and the middle
    // one (401 + 1) / 2 = 201, so the window's end at 204 is just within 201 + 3. From 400 it
    // would be 200, and 204 would be one too many. The base stays (401 + 2) / 4 = 100.
    const int largest =
        master.value_or(canvas * kMasterScale + (windowEnd >= canvas + kMostOverhang ? 1 : 0));
    const int divisor = kMasterScale / scale.factor;
    return (largest + divisor / 2) / divisor;
}

/// One axis of a frame, for placing its window.
struct Axis {
    // The canvas and the window are in base units, but masterCanvas is in master pixels, and empty
    // when the catalogue doesn't give it.
    int canvas;
    std::optional<int> masterCanvas;
    int window;
    /// At the master scale.
    int inkStart;
    int inkEnd;

    // An offset has to be on the grid and within the overhang at each scale, since rounding can
    // make a window fit at one scale and not at another.
    [[nodiscard]] bool allows(int offset) const {
        if (offset < 0 || offset % kGrid != 0) {
            return false;
        }
        const int end = offset + window;
        for (std::size_t scale = 0; scale < kScales.size(); ++scale) {
            if (end * kScales[scale].factor >
                sourceLength(canvas, masterCanvas, end, kScales[scale]) + kMostOverhangAt[scale]) {
                return false;
            }
        }
        return true;
    }

    // Master pixels of ink lost on both sides. For ink 10..90 and a window of 16 at offset 4, the
    // window covers 16..80 and the loss is 6 + 10 = 16.
    [[nodiscard]] int inkCutOff(int offset) const {
        return std::max(0, offset * kMasterScale - inkStart) +
               std::max(0, inkEnd - (offset + window) * kMasterScale);
    }

    /// Keeps the most ink, then stays on the canvas, then centres the ink so that its faint rim is kept too.
    [[nodiscard]] int bestOffset() const {
        const auto cost = [&](int offset) {
            // Compares the sums of both ends, which is twice the distance between the centres, so
            // no half pixel is lost to integer division.
            const int offCentre = std::abs((2 * offset + window) * kMasterScale - inkStart - inkEnd);
            // Tuples compare from the left, so a later term only decides between equals. The
            // middle one is true only when the window uses up the whole overhang, the case in
            // which sourceLength adds a pixel.
            return std::tuple(inkCutOff(offset), offset + window >= canvas + kMostOverhang, offCentre);
        };
        int best = 0;
        // The first refusal can end the search: each step moves the window's end by more than the
        // one pixel that sourceLength may add. Equal costs keep the smaller offset, and 0 is the
        // answer when no offset is allowed.
        for (int offset = 0; allows(offset); offset += kGrid) {
            if (cost(offset) < cost(best)) {
                best = offset;
            }
        }
        return best;
    }
};

/// Returns what is wrong, if anything.
std::string placeWindow(const Drawing& drawing, RenderedFrame& frame) {
    const PixelSize canvas = frame.layout.canvas();
    const PixelSize window = frame.layout.packed.size;
    // A blank drawing counts as ink of no size at the origin, so its window stays at 0, 0 and
    // nothing is cut off.
    const PixelBox ink = frame.ink.value_or(PixelBox{});
    const auto& master = frame.layout.masterSource;
    const Axis across{canvas.width, master ? std::optional(master->width) : std::nullopt, window.width,
                      ink.at.x, ink.right()};
    const Axis down{canvas.height, master ? std::optional(master->height) : std::nullopt, window.height,
                    ink.at.y, ink.bottom()};

    // The source's own window is used only if the layout gives the frame a source size. It is
    // checked for its place but not for the ink it cuts off, so an artist can trim on purpose.
    if (drawing.window && frame.layout.source) {
        frame.window = *drawing.window;
        if (across.allows(frame.window.x) && down.allows(frame.window.y)) {
            return {};
        }
        return fmt::format("data-window must be even and keep the {}x{} window on the {}x{} canvas",
                           window.width, window.height, canvas.width, canvas.height);
    }

    frame.window = {across.bestOffset(), down.bestOffset()};
    // Neither term can be negative, so the sum is 0 only if both axes keep all their ink.
    if (across.inkCutOff(frame.window.x) + down.inkCutOff(frame.window.y) == 0) {
        return {};
    }
    const auto base = [](int pixels) { return static_cast<double>(pixels) / kMasterScale; };
    return fmt::format("its ink, x {}..{} y {}..{}, doesn't fit the {}x{} window, at best x {}..{} y {}..{}",
                       base(ink.at.x), base(ink.right()), base(ink.at.y), base(ink.bottom()), window.width,
                       window.height, frame.window.x, frame.window.x + window.width, frame.window.y,
                       frame.window.y + window.height);
}

/// Allows for the rounding of a canvas to the grid.
bool hasProportionsOf(const Drawing& drawing, PixelSize canvas) {
    // Cross-multiplied, so that only the shape counts and not the size. A 33x20 drawing on a 34x20
    // canvas differs by 20, within 2 * 33; a 30x20 one on 40x20 differs by 200, far beyond 2 * 30.
    const double skew = std::abs(drawing.width * canvas.height - drawing.height * canvas.width);
    return skew <= kGrid * std::max(drawing.width, drawing.height);
}

nlohmann::ordered_json frameRecord(const RenderedFrame& frame, Scale scale) {
    const PixelBox packed = frame.layout.packed * scale.factor;
    nlohmann::ordered_json record{
        {"x", packed.at.x}, {"y", packed.at.y}, {"width", packed.size.width}, {"height", packed.size.height}};
    if (const auto& source = frame.layout.source) {
        const PixelBox window{frame.window, frame.layout.packed.size};
        record["sourceX"] = window.at.x * scale.factor;
        record["sourceY"] = window.at.y * scale.factor;
        const auto& master = frame.layout.masterSource;
        // The window's end must be passed just as Axis::allows does, or the descriptor could state
        // another length than the one the window was checked against.
        record["sourceWidth"] = sourceLength(
            source->width, master ? std::optional(master->width) : std::nullopt, window.right(), scale);
        record["sourceHeight"] = sourceLength(
            source->height, master ? std::optional(master->height) : std::nullopt, window.bottom(), scale);
    }
    return record;
}

std::string descriptor(const SheetLayout& layout, const std::vector<RenderedFrame>& frames, Scale scale) {
    auto records = nlohmann::ordered_json::array();
    auto indexes = nlohmann::ordered_json::object();
    for (const RenderedFrame& frame : frames) {
        records.push_back(frameRecord(frame, scale));
        // The size is read after the frame is added, so indexes start at 1. They follow the order
        // of the frames given.
        indexes[frame.layout.name] = records.size();
    }
    const PixelSize size = layout.size * scale.factor;
    const nlohmann::ordered_json sheet{
        {"frames", records}, {"sheetContentWidth", size.width}, {"sheetContentHeight", size.height}};
    return nlohmann::ordered_json{{"sheet", sheet}, {"frameIndex", indexes}}.dump();
}

} // namespace

std::vector<fs::path> sheetFiles(const fs::path& folder) {
    auto files = filesIn(folder, ".svg");
    // A leading underscore keeps a file from being drawn by itself, while other files can still
    // include it.
    std::erase_if(files, [](const fs::path& file) { return file.filename().string().starts_with('_'); });
    return files;
}

SheetSource loadSheet(const fs::path& folder, const fs::path& artFolder, const SheetCatalogue& catalogue) {
    SheetSource sheet;
    for (const auto& file : sheetFiles(folder)) {
        for (const Drawing& drawing : loadDrawings(file, artFolder)) {
            // A clash leaves the earlier drawing in the map, so the message can name its file. Two
            // symbols of one file can clash too, through data-name.
            if (const auto [first, isNew] = sheet.drawings.emplace(drawing.name, drawing); !isNew) {
                throw SourceError(file, fmt::format("the frame \"{}\" is already drawn in {}", drawing.name,
                                                    first->second.file.filename().string()));
            }
        }
    }

    // The catalogue is keyed by the folder's path below the art folder, such as
    // "assets/hero-sheet".
    const auto fixed = catalogue.find(folder.lexically_relative(artFolder));
    sheet.layout = fixed != catalogue.end() ? fixed->second : packedLayout(sheet.drawings, folder);
    for (const auto& [name, drawing] : sheet.drawings) {
        // Needs the frames sorted by name, which both sources of a layout see to. The opposite
        // case, a frame that nothing draws, is left to renderFrame.
        if (std::ranges::binary_search(sheet.layout.frames, name, {}, &FrameLayout::name)) {
            continue;
        }
        // A new frame of a fixed sheet is the usual case, and the catalogue is not where anybody looks first.
        if (fixed != catalogue.end()) {
            throw SourceError(drawing.file,
                              fmt::format("the frame \"{}\" has no place in this sheet, whose layout "
                                          "is fixed in {}: add it to \"{}\" there, and grow the "
                                          "sheet's \"size\" if it is full; a symbol that is only "
                                          "there to be used belongs in <defs>",
                                          name, (artFolder / kCatalogueFile).string(),
                                          catalogueName(fixed->first)));
        }
        throw SourceError(drawing.file,
                          fmt::format("this sheet has no frame \"{}\"; a symbol that is only there "
                                      "to be used belongs in <defs>",
                                      name));
    }
    return sheet;
}

RenderedFrame renderFrame(const SheetSource& sheet, const FrameLayout& layout) {
    const PixelSize canvas = layout.canvas();
    RenderedFrame frame;
    frame.layout = layout;

    const auto found = sheet.drawings.find(layout.name);
    if (found == sheet.drawings.end()) {
        // The frame gets a blank canvas and a fault instead of an exception, so that the other
        // frames can still be examined.
        frame.canvas = Bitmap(canvas * kMasterScale);
        frame.fault = fmt::format("{}: no file of the sheet draws this frame", layout.name);
        return frame;
    }
    const Drawing& drawing = found->second;
    frame.canvas = drawing.render(canvas * kMasterScale);
    frame.ink = frame.canvas.ink();
    // placeWindow reads the layout and the ink, so both must be set by now.
    std::string fault = placeWindow(drawing, frame);
    if (!hasProportionsOf(drawing, canvas)) {
        // Replaces any fault of the window: a drawing of the wrong shape was stretched, so where
        // its ink lies says little.
        fault = fmt::format("it measures {}x{}, which is not the shape of its {}x{} canvas", drawing.width,
                            drawing.height, canvas.width, canvas.height);
    }
    if (!fault.empty()) {
        // The error is made only for its text, which includes the file, and isn't thrown.
        frame.fault = SourceError(drawing.file, fmt::format("frame \"{}\": {}", layout.name, fault)).what();
    }
    return frame;
}

void writeSheet(const SheetLayout& layout, const std::vector<RenderedFrame>& frames, const fs::path& png) {
    std::vector<std::string> faults;
    for (const RenderedFrame& frame : frames) {
        if (!frame.fault.empty()) {
            faults.push_back(frame.fault);
        }
    }
    if (!faults.empty()) {
        throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
    }

    Bitmap image(layout.size * kMasterScale);
    for (const RenderedFrame& frame : frames) {
        const PixelBox packed = frame.layout.packed * kMasterScale;
        image.copy(frame.canvas, {frame.window * kMasterScale, packed.size}, packed.at);
        // Frames lie at least a border apart, so half of it on each side keeps one frame's
        // extension out of the next. The half is taken in base units: a border of 3 gives 1, or 4
        // pixels.
        image.extendEdges(packed, layout.border / 2 * kMasterScale);
    }
    image.saveAtAllScales(png);
    for (const Scale scale : kScales) {
        writeOutput(scaledName(png, scale).replace_extension(".json"), descriptor(layout, frames, scale));
    }
}

} // namespace mw::tools
