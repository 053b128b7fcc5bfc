/*
 * Turns an SVG source into drawings that can each be rendered without going back to the file.
 * loadDrawings gathers the source and its includes in one list, with the requested file at the
 * front, checks the ids across that list, and then makes a prelude that the file's drawings share.
 * The prelude opens a group and leaves it open; render joins prelude and body inside a new svg
 * element and closes that group, so the two strings only make sense together. addDrawingInputs
 * follows the same includes, so a digest covers the text that the drawings come from.
 */
#include "assets/art/Drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <map>
#include <sstream>

namespace mw::tools {
namespace {

/// The largest texture that every device can hold.
constexpr double kLongestSide = 4096;

// The text is kept beside the parsed document because pugixml reports positions as offsets, and
// lineAt needs the text to turn them into lines.
struct SvgFile {
    fs::path path;
    std::string text;
    pugi::xml_document document;

    [[nodiscard]] pugi::xml_node root() const { return document.document_element(); }

    // The node must belong to this file's own document, since its offset is looked up in this
    // file's text.
    [[noreturn]] void fail(pugi::xml_node node, std::string_view reason) const {
        throw SourceError(path, lineAt(text, static_cast<std::size_t>(node.offset_debug())), reason);
    }
};

/// Appends the file and then, depth first, whatever it includes that isn't there yet.
void readWithIncludes(const fs::path& path, const fs::path& artFolder, std::list<SvgFile>& files) {
    // A file is listed before its includes are read, so two files that include each other end here
    // instead of recursing for ever.
    if (std::ranges::any_of(files, [&](const SvgFile& file) { return fs::equivalent(file.path, path); })) {
        return;
    }
    // The recursion below appends to the same container while this reference is in use. A list
    // keeps it valid; a vector could move its elements.
    SvgFile& file = files.emplace_back();
    file.path = path;
    file.text = readSource(path);
    if (const auto result = file.document.load_buffer(file.text.data(), file.text.size()); !result) {
        throw SourceError(path, lineAt(file.text, static_cast<std::size_t>(result.offset)),
                          result.description());
    }
    // Takes the first include that is left until there is none. Only direct children of the root
    // count.
    while (const pugi::xml_node include = file.root().child("include")) {
        const std::string href = include.attribute("href").value();
        const fs::path beside = path.parent_path() / href;
        // An empty href names the parent folder itself, which exists but is no regular file, so it
        // fails below like a missing one.
        const fs::path found = fs::exists(beside) ? beside : artFolder / href;
        if (!fs::is_regular_file(found)) {
            file.fail(include, fmt::format("there is no \"{}\" to include", href));
        }
        // Removal has to follow the check, as fail still needs the node. Without it the loop would
        // find the same include again, and the tag would be printed into the definitions.
        file.root().remove_child(include);
        readWithIncludes(found.lexically_normal(), artFolder, files);
    }
}

// Visits the node itself before its children. Text nodes are visited too, but have no attributes
// for the callers to find.
template <typename Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        forEachElement(child, visit);
    }
}

// Returns the id that an attribute points at, or nothing. The result is a view of the attribute's
// value, so it lives no longer than the document. The suffix test accepts both href and
// xlink:href.
std::string_view referencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        return value.substr(1);
    }
    constexpr std::string_view kOpening = "url(#";
    const auto start = value.find(kOpening);
    if (start == std::string_view::npos) {
        return {};
    }
    // In "url(#glow)" the opening is at 0 and the bracket at 9, so 9 - 0 - 5 leaves the four
    // letters of "glow". Without a closing bracket the length is huge, and substr stops at the end
    // of the value.
    return value.substr(start + kOpening.size(), value.find(')', start) - start - kOpening.size());
}

/// The renderer passes over a clashing or misspelt id in silence, and simply draws something else.
void checkIds(const std::list<SvgFile>& files) {
    // The keys are views into the documents, which outlive the map. All ids are gathered before
    // any reference is checked, because a reference may point further down or into another file.
    std::map<std::string_view, const SvgFile*> owners;
    for (const SvgFile& file : files) {
        forEachElement(file.root(), [&](pugi::xml_node node) {
            if (const auto id = node.attribute("id")) {
                if (const auto [first, isNew] = owners.emplace(id.value(), &file); !isNew) {
                    file.fail(node, fmt::format("the id \"{}\" is already used in {}", id.value(),
                                                first->second->path.filename().string()));
                }
            }
        });
    }
    for (const SvgFile& file : files) {
        forEachElement(file.root(), [&](pugi::xml_node node) {
            for (const pugi::xml_attribute attribute : node.attributes()) {
                if (const auto id = referencedId(attribute); !id.empty() && !owners.contains(id)) {
                    file.fail(node, fmt::format("nothing has the id \"{}\"", id));
                }
            }
        });
    }
}

// Leaves out the node's own tag. The raw format adds no indents or line breaks, so the text inside
// is passed on without extra space.
std::string printChildren(pugi::xml_node node) {
    std::ostringstream xml;
    for (const pugi::xml_node child : node.children()) {
        child.print(xml, "", pugi::format_raw);
    }
    return std::move(xml).str();
}

/// The start tag of a group that passes on the element's presentation attributes.
std::string groupTagFor(pugi::xml_node node) {
    // The id is dropped because a symbol is also printed whole among the definitions, and its id
    // would otherwise occur twice in the rendered document.
    pugi::xml_document holder;
    pugi::xml_node group = holder.append_child("g");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::string_view(attribute.name()) != "id") {
            group.append_copy(attribute);
        }
    }
    std::string tag = printChildren(holder);
    // Printed without children, the group closes itself. Attribute values may hold slashes too,
    // but the last one is the tag's own, and erasing it turns an empty element into a start tag.
    return tag.erase(tag.rfind('/'), 1);
}

// Reading stops at the first thing that isn't a number: "0 0 32px 32" gives three numbers, which
// callers notice by the count. A missing attribute gives none.
std::vector<double> numbersOf(pugi::xml_attribute attribute) {
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    return {std::istream_iterator<double>(in), std::istream_iterator<double>()};
}

void readMeasures(const SvgFile& file, pugi::xml_node node, Drawing& drawing) {
    auto box = numbersOf(node.attribute("viewBox"));
    if (box.empty()) {
        // A missing width or height reads as 0, which the next check rejects.
        box = {0, 0, node.attribute("width").as_double(), node.attribute("height").as_double()};
    }
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        file.fail(node, fmt::format("\"{}\" needs a viewBox of four numbers, or a width and a height",
                                    drawing.name));
    }
    drawing.viewBox = fmt::format("{} {} {} {}", box[0], box[1], box[2], box[3]);
    // The viewBox stands in for a missing width or height: "0 0 64 32" alone makes a drawing of 64
    // by 32.
    drawing.width = node.attribute("width").as_double(box[2]);
    drawing.height = node.attribute("height").as_double(box[3]);
    if (std::min(drawing.width, drawing.height) < 1 ||
        std::max(drawing.width, drawing.height) > kLongestSide) {
        file.fail(node, fmt::format("\"{}\" must measure 1 to {} each way", drawing.name, kLongestSide));
    }

    if (const auto attribute = node.attribute("data-window")) {
        const auto window = numbersOf(attribute);
        if (window.size() != 2) {
            file.fail(node, "data-window takes two numbers");
        }
        // Fractions are cut off. Whether the window fits is left to placeWindow, which knows the
        // canvas.
        drawing.window = PixelPoint{static_cast<int>(window[0]), static_cast<int>(window[1])};
    }
}

Drawing drawingOf(const SvgFile& file, pugi::xml_node node, std::shared_ptr<const std::string> prelude) {
    // Reads a setting from the symbol, or else from the root. An attribute that is present but
    // empty counts as the symbol's own answer, so it switches off what the root asks for.
    const auto option = [&](const char* name, std::string_view onlyValue) {
        const std::string_view value = node.attribute(name).as_string(file.root().attribute(name).value());
        if (!value.empty() && value != onlyValue) {
            file.fail(node, fmt::format("{} can only be \"{}\"", name, onlyValue));
        }
        return !value.empty();
    };

    Drawing drawing;
    drawing.file = file.path;
    drawing.isSymbol = node != file.root();
    const std::string ownName = drawing.isSymbol ? node.attribute("id").value() : file.path.stem().string();
    drawing.name = node.attribute("data-name").as_string(ownName.c_str());
    if (drawing.name.empty() || drawing.name.find('/') != std::string::npos) {
        file.fail(node, "a top-level symbol needs an id or a data-name, without a slash");
    }
    drawing.isJpeg = option("data-format", "jpg");
    drawing.isUncompressed = option("data-compression", "none");
    // The two can come from different levels, such as an uncompressed root with one JPEG symbol;
    // that symbol then needs an empty data-compression.
    if (drawing.isJpeg && drawing.isUncompressed) {
        file.fail(node, "a JPEG is always compressed");
    }
    drawing.isSingleScale = option("data-scales", "1");
    readMeasures(file, node, drawing);
    // A symbol isn't drawn by itself, so its children go into a group that carries its attributes.
    // A whole file needs no group here, as the prelude's already has the root's attributes.
    drawing.body = drawing.isSymbol ? groupTagFor(node) + printChildren(node) + "</g>" : printChildren(node);
    drawing.prelude = std::move(prelude);
    return drawing;
}

} // namespace

PixelSize Drawing::size() const {
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

Bitmap Drawing::render(PixelSize pixels) const {
    // The size is given in pixels and the viewBox in the drawing's units; with no aspect ratio to
    // preserve, each axis is scaled separately. The group closed at the end is the one that the
    // prelude opened.
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                    R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
                    R"(viewBox="{}" preserveAspectRatio="none">{}{}</g></svg>)",
                    pixels.width, pixels.height, viewBox, *prelude, body);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);

    Bitmap bitmap(pixels);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    // Whichever of the two calls fails sets the error, and the second isn't reached without a
    // handle.
    if (!handle ||
        rsvg_handle_render_document(handle.get(), bitmap.painter().get(), &viewport, &error) == FALSE) {
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw SourceError(file, fmt::format("\"{}\": {}", name, error->message));
    }
    return bitmap;
}

std::vector<Drawing> loadDrawings(const fs::path& file, const fs::path& artFolder) {
    std::list<SvgFile> files;
    readWithIncludes(file, artFolder, files);
    checkIds(files);

    // The file's own definitions come last, so that its style rules win.
    const SvgFile& own = files.front();
    const bool hasSymbols = !own.root().child("symbol").empty();
    std::string definitions;
    for (const SvgFile& part : files) {
        // Without symbols the file's content is the body, and adding it here too would repeat its
        // ids.
        if (&part != &own || hasSymbols) {
            // Inserting at the front reverses the reading order: own, a, b becomes b, a, own. A
            // file thus follows whatever was first read through it.
            definitions.insert(0, printChildren(part.root()));
        }
    }
    const auto prelude =
        std::make_shared<const std::string>(groupTagFor(own.root()) + "<defs>" + definitions + "</defs>");

    if (!hasSymbols) {
        return {drawingOf(own, own.root(), prelude)};
    }
    std::vector<Drawing> drawings;
    for (const pugi::xml_node symbol : own.root().children("symbol")) {
        drawings.push_back(drawingOf(own, symbol, prelude));
    }
    return drawings;
}

void addDrawingInputs(Digest& digest, const fs::path& file, const fs::path& artFolder) {
    std::list<SvgFile> files;
    readWithIncludes(file, artFolder, files);
    // The name counts because a drawing without an id or data-name is called after its file.
    digest.add(file.filename().string());
    for (const SvgFile& part : files) {
        digest.add(part.text);
    }
}

} // namespace mw::tools
