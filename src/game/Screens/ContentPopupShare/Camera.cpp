/*
 * Puts the logo on the stage just long enough to capture the given bounds, then writes the encoded
 * picture to the file and returns that file, or the failure of whichever step went wrong.
 */
#include "game/Screens/ContentPopupShare/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "game/Screens/ContentPopupShare/PopupShareStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = PopupShareStylesheet;

Result<StoredFile> Camera::takePicture(const Bounds& bounds, StoredFile file) const {
    Engine& engine = engine_;
    const auto watermark = engine.stage().insert(style_.newImage(styles::image::LogoWatermark));
    watermark->setAnchor(1, 1);
    watermark->setPosition(bounds.xMax - styles::kWatermarkInset, bounds.yMax - styles::kWatermarkInset);
    const Result<std::string> png = engine.captureBounds(bounds).encodePng();
    // Comes before the check of the result, so a failed encoding does not leave the logo on the
    // stage.
    watermark->removeSelf();

    if (!png)
        return png.failure();
    if (const FileStatus written = engine.files().write(file.filename, file.baseDir, *png); !written)
        return Failure{"Could not write " + file.filename + ": " + written.error.message()};
    return file;
}

} // namespace mw::game
