/*
 * Lays tiles in a row, a column or a block through one routine that puts pieces end to end along a
 * direction. A block is a column whose pieces are whole rows, so its rows are built by the same
 * routine one level down. Each tile also goes into one flat list as it is made, and later
 * recolouring and sprite playback go through that list instead of walking the nested groups.
 */
#include "zmlibrary/style/ImageStyles.h"

#include "zmlibrary/style/Required.h"

namespace mw::zm {
namespace {

/// How to lay pieces along one direction.
struct Run {
    bool horizontal = false;
    double length = 0;
    double gap = 0;
    int leastCount = 0;
    bool mirrored = false;
    bool fitted = false;
    const char* stepFailure = "";
};

Run across(const TiledImageParams& p) {
    return {true,
            p.width,
            p.tileOffsetX,
            p.horizontalTiles,
            p.mirrorHorizontally,
            !p.constrainScale,
            "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative"};
}

Run down(const TiledImageParams& p, const char* stepFailure) {
    return {false,      p.height, p.tileOffsetY, p.verticalTiles, p.mirrorVertically, !p.constrainScale,
            stepFailure};
}

// Pieces of 30 with a gap of -5 advance by 25, so a length of 100 takes four, at 0, 25, 50 and 75.
// The last one ends at 105, and a fitted run is then squeezed to 100.
std::shared_ptr<Group> lay(const Run& run, const std::function<std::shared_ptr<Node>()>& makePiece) {
    auto line = std::make_shared<Group>();
    double covered = 0;
    // Both conditions must be met: a length of 0 with a least count of 3 still lays three pieces.
    for (int count = 0; covered < run.length || count < run.leastCount; ++count) {
        const auto piece = line->insert(makePiece());
        piece->setPosition(run.horizontal ? Vec2{covered, 0} : Vec2{0, covered});
        if (run.mirrored && count % 2 == 1)
            piece->scaleBy(run.horizontal ? -1 : 1, run.horizontal ? 1 : -1);

        const Bounds bounds = piece->boundsInParent();
        const double step = (run.horizontal ? bounds.width() : bounds.height()) + run.gap;
        // A step of zero or less would never cover the length and the loop would not end. Written
        // as a negation, the test also catches NaN.
        if (!(step > 0))
            throw Error(run.stepFailure);
        covered += step;
    }
    if (run.fitted && run.horizontal)
        line->setWidth(run.length);
    else if (run.fitted)
        line->setHeight(run.length);
    return line;
}

} // namespace

TiledImage::TiledImage(const TiledImageParams& params, const MakeTile& makeTile) {
    setAnchorChildren(true);
    // `required` throws before anything is stored, so the list never holds a null.
    const auto tile = [&](const char* failure) { return images_.emplace_back(required(failure, makeTile)); };
    const auto row = [&] {
        return lay(across(params),
                   [&] { return tile("ERROR : Style : addNewHorizontalLine - invalid tile image"); });
    };

    // With neither direction asked for, the last branch runs with length and count 0 and makes no
    // tile.
    const bool runsAcross = params.width > 0 || params.horizontalTiles > 0;
    const bool runsDown = params.height > 0 || params.verticalTiles > 0;
    if (runsAcross && runsDown)
        insert(lay(down(params, "ERROR: Style : addNewBlock - tileOffsetY + line height is negative"), row));
    else if (runsAcross)
        insert(row());
    else
        insert(lay(down(params, "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative"),
                   [&] { return tile("ERROR : Style : addNewVerticalLine - invalid tile image"); }));
}

void TiledImage::setFillColor(const Color& color) {
    for (const auto& image : images_)
        image->setFillColor(color);
}

TiledSprite::TiledSprite(const ImageSheets& sheets, const TiledSpriteParams& params)
    : TiledImage({.width = params.width,
                  .height = params.height,
                  .tileOffsetX = params.tileOffsetX,
                  .tileOffsetY = params.tileOffsetY},
                 [&] {
                     // Runs only while the base is being constructed, so capturing the parameters
                     // by reference is enough. Every tile comes from here, which the casts to
                     // `Sprite` below rely on.
                     auto sprite = sheets.newSprite(params.imageSheet, params.sequenceData);
                     sprite->setSequence(params.sequenceName);
                     return sprite;
                 }) {}

void TiledSprite::play() {
    for (const auto& tile : images())
        static_cast<Sprite&>(*tile).play();
}

void TiledSprite::pause() {
    for (const auto& tile : images())
        static_cast<Sprite&>(*tile).pause();
}

void TiledSprite::setSequence(std::string_view name) {
    for (const auto& tile : images())
        static_cast<Sprite&>(*tile).setSequence(name);
}

} // namespace mw::zm
