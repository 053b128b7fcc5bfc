/*
 * Plans the rendering of the SVG drawings below the art folder: one job for each sprite sheet and
 * one for each loose drawing. A job carries two closures, one that feeds its sources to a digest
 * and one that renders and writes its pictures. Planning itself reads the catalogue and lists
 * files, but leaves the drawings to the jobs.
 */
#include "assets/art/ArtStep.h"

#include "assets/art/Sheet.h"

#include <set>

namespace mw::tools {
namespace {

// The closures capture by value and share the catalogue, because they run after planArt has
// returned.
Job sheetJob(const std::string& name, const fs::path& art, std::shared_ptr<const SheetCatalogue> catalogue) {
    return {
        .name = name,
        .inputs =
            [=](Digest& digest) {
                // The sheet's own entry, so that an edit of another sheet's leaves this one as it is.
                if (const auto fixed = catalogue->find(name); fixed != catalogue->end()) {
                    // A sheet without an entry adds neither line, so gaining or losing one changes
                    // its digest.
                    digest.add(kCatalogueFile);
                    digest.add(fixed->second.entry);
                }
                for (const auto& file : sheetFiles(art / name)) {
                    addDrawingInputs(digest, file, art);
                }
            },
        .make =
            [=](Output& output) {
                const SheetSource sheet = loadSheet(art / name, art, *catalogue);
                std::vector<RenderedFrame> frames;
                for (const FrameLayout& layout : sheet.layout.frames) {
                    frames.push_back(renderFrame(sheet, layout));
                }
                writeSheet(sheet.layout, frames, output.file(name + ".png"));
            },
    };
}

Job looseImageJob(const fs::path& source, const fs::path& art) {
    return {
        .name = source,
        .inputs = [=](Digest& digest) { addDrawingInputs(digest, art / source, art); },
        .make =
            [=](Output& output) {
                // One source may hold several drawings. Each gets its own file, named after the
                // drawing but placed in the source's folder.
                for (const Drawing& drawing : loadDrawings(art / source, art)) {
                    const auto file = output.file(source.parent_path() / drawing.name) +=
                        drawing.isJpeg ? ".jpg" : ".png";
                    if (drawing.isSingleScale) {
                        drawing.render(drawing.size()).save(file, drawing.isUncompressed);
                    } else {
                        // A drawing of 10 by 6 is rendered once at 40 by 24, then reduced and
                        // saved at 10 by 6, 20 by 12 and 40 by 24.
                        drawing.render(drawing.size() * kMasterScale)
                            .saveAtAllScales(file, drawing.isUncompressed);
                    }
                }
            },
    };
}

} // namespace

std::vector<Job> planArt(const fs::path& content) {
    const fs::path art = content / "art";
    const auto catalogue = std::make_shared<const SheetCatalogue>(loadSheetCatalogue(art));
    // A set, since a sheet may come from the catalogue, from its folder or from both, and must get
    // one job.
    std::set<std::string> sheets;
    for (const auto& [name, layout] : *catalogue) {
        sheets.insert(name);
    }

    std::vector<Job> jobs;
    for (const auto& file : filesBelow(art)) {
        const fs::path source = file.lexically_relative(art);
        // These get no job of their own. "shared" counts just as the topmost folder.
        if (source.extension() != ".svg" || *source.begin() == "shared" ||
            file.filename().string().starts_with('_')) {
            continue;
        }
        // "toys/Parts-sheet/block.svg" belongs to the sheet "toys/Parts-sheet"; its other drawings
        // name the same sheet again, which the set absorbs.
        if (const std::string folder = source.parent_path(); folder.ends_with("-sheet")) {
            sheets.insert(folder);
        } else {
            jobs.push_back(looseImageJob(source, art));
        }
    }
    for (const auto& name : sheets) {
        jobs.push_back(sheetJob(name, art, catalogue));
    }
    return jobs;
}

} // namespace mw::tools
