#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace mw::tools {

/// `--help` explains each of these.
struct StripOptions {
    std::filesystem::path resources = "build/release/resources";
    std::string file;
    std::vector<std::string> animations;
    std::vector<std::string> alongside;
    std::vector<std::string> before;
    std::string skin = "default";
    std::string sheetFolder;
    std::string texture;
    std::map<std::string, std::string> attachments;
    std::string backdrop;

    int frames = 8;
    std::vector<double> times;
    std::optional<double> duration;
    std::optional<Bounds> area;
    std::optional<double> scale;
    int columns = 8;
    Color background = Color::hex(0x2e1c54);
    bool bones = false;
};

/// Plays a skeleton's animations, or an emitter, in the engine and lays the frames out in rows.
[[nodiscard]] Bitmap renderStrip(const StripOptions& options);

} // namespace mw::tools
