/// SDL's pictures, for the engine's own sources.
#pragma once

#include "engine/render/Bitmap.h"

#include <SDL_surface.h>

#include <memory>

namespace mw {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Borrows RGBA bytes.
inline Surface surfaceOver(std::uint8_t* bytes, PixelSize size) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes, size.width, size.height, 32, size.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// Replaces the pixels under `source`, leaving their alpha straight.
inline void copyInto(Bitmap& target, SDL_Surface& source, int x, int y) {
    SDL_Rect place{x, y, source.w, source.h};
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, surfaceOver(target.bytes.data(), target.size).get(), &place);
}

} // namespace mw
