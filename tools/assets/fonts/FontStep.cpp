/*
 * Reads the font list and plans a job for each entry: "baked" ones go through the font baker,
 * "copied" ones are shipped as they are. Fonts are looked up among the installed ones while
 * planning, so a missing font stops the plan before its jobs can run. Without a list there are no
 * jobs.
 */
#include "assets/fonts/FontStep.h"

#include "assets/fonts/FontBaker.h"
#include "assets/fonts/Typeface.h"
#include "assets/pipeline/JsonSource.h"

namespace mw::tools {
namespace {

Job bakeJob(const std::string& resource, const Json& entry) {
    // The face, base, em and line height must be given; the others default to zero.
    const FontRecipe recipe{.face = installedFont(entry.at("face")),
                            .base = entry.at("base"),
                            .em = entry.at("em"),
                            .lineHeight = entry.at("lineHeight"),
                            .tracking = entry.value("tracking", 0.0),
                            .rim = entry.value("rim", 0.0),
                            .drop = entry.value("drop", 0.0)};
    return {
        .name = resource,
        .inputs =
            [recipe, settings = entry.dump()](Digest& digest) {
                // The entry's text is digested along with the font file, so changing either a
                // setting or the face calls for a new bake.
                digest.add(settings);
                digest.addFile(recipe.face);
            },
        .make = [=](Output& output) { bakeFont(recipe, output.file(resource)); },
    };
}

Job copyJob(const std::string& resource, const fs::path& face) {
    return {
        .name = resource,
        .inputs = [=](Digest& digest) { digest.addFile(face); },
        .make = [=](Output& output) { fs::copy_file(face, output.file(resource)); },
    };
}

} // namespace

std::vector<Job> planFonts(const fs::path& content) {
    const fs::path list = content / "fonts/fonts.json";
    if (!fs::exists(list))
        return {};
    return readJsonSource(list, [](const Json& fonts) {
        std::vector<Job> jobs;
        for (const auto& [name, entry] : fonts.at("baked").items())
            jobs.push_back(bakeJob(name + ".fnt", entry));
        for (const auto& [resource, face] : fonts.at("copied").items())
            jobs.push_back(copyJob(resource, installedFont(face)));
        return jobs;
    });
}

} // namespace mw::tools
