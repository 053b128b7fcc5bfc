/// A quick reader for the PNG files that the asset builder writes.
#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>

namespace mw {

/// Decodes a PNG of eight bits a channel, RGB or RGBA and not interlaced, as the picture library would, alpha
/// premultiplied. Anything else, and anything damaged, gives nothing: the picture library then reads it and
/// says what is wrong. Inflating with a faster decompressor than the library's makes this three to four times
/// as fast.
[[nodiscard]] std::optional<Bitmap> readPlainPng(std::span<const std::uint8_t> file);

} // namespace mw
