#include "engine/render/Texture.h"

#include "engine/render/Bitmap.h"

namespace mw {

Result<Bitmap> Texture::fetch() const {
    return source_();
}

} // namespace mw
