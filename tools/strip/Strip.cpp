/*
 * Plays each take in a harness and draws its moments as captioned cells on one bitmap. plan
 * decides the takes, perform steps the engine through one of them, and render lays out and fills
 * the sheet. Unless an area is given, measure first plays all the takes to find what they cover,
 * and render then plays them again to draw. Both passes share one batch, which each begins afresh.
 */
#include "strip/Strip.h"

#include "engine/desktop/Harness.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/SystemText.h"
#include "engine/system/EventBus.h"
#include "strip/Puppet.h"

#include <fmt/core.h>

namespace mw::tools {
namespace {

/// A sheet is scaled to about this width unless a scale is asked for.
constexpr double kUsualWidth = 2000;
constexpr double kLargestScale = 3;
constexpr double kLargestSide = 8192;
/// In pixels.
constexpr double kGutter = 4;
constexpr double kCaptionHeight = 18;
/// In content units.
constexpr double kMargin = 6;
// Limits the measured area only; an area given in the options is used as it stands.
constexpr Bounds kLargestArea{-300, -340, 300, 340};
// The least that is shown of an emitter when the area is measured.
constexpr Bounds kEmitterReach{-70, -70, 70, 70};
// The time covered for an emitter that has no duration of its own.
constexpr Seconds kEndlessEmission = 3s;

/// One animation, or the emitter, and the moments at which it is shown.
struct Take {
    std::string name;
    std::vector<Seconds> moments;
};

class StripMaker {
public:
    // The order of the members counts: props_ needs the harness's engine, and isEmitter_ reads the
    // file through props_. The options are held by reference and must outlive this object.
    explicit StripMaker(const StripOptions& options)
        : options_(options),
          harness_({.device = {.pixels = {1280, 1920}}, .folders = {.resources = options.resources}}),
          props_(harness_.engine(), options.attachments),
          printing_(harness_.engine().console().onLine.connect([this](std::string_view line) {
              // Takes may be played twice, once to measure and once to draw, so a line is printed
              // only the first time.
              if (printed_.emplace(line).second)
                  fmt::print(stderr, "{}\n", line);
          })),
          failing_(harness_.engine().events().listen<UnhandledErrorEvent>(
              [this](const UnhandledErrorEvent& event) { error_ = event.errorMessage; })),
          isEmitter_(props_.isEmitterFile(options.file)) {}

    Bitmap render() {
        const std::vector<Take> takes = plan();
        const Bounds area = options_.area ? *options_.area : measure(takes);
        // The sheet is as wide as its longest row, so a few frames do not leave empty columns.
        std::size_t columns = 1;
        for (const Take& take : takes)
            columns = std::max(columns, std::min<std::size_t>(take.moments.size(), options_.columns));
        // Each take fills whole rows, rounded up: 10 moments in 8 columns need (10 + 7) / 8 = 2
        // rows.
        std::size_t rows = 0;
        for (const Take& take : takes)
            rows += (take.moments.size() + columns - 1) / columns;

        // A sheet holds some dozens of cells, far inside what a double counts exactly.
        const auto across = static_cast<double>(columns);
        // With 8 columns, an area 100 units wide gets 2000 / 8 / 100 = 2.5. At 50 units the result
        // would be 5, and the limit of 3 applies.
        const double scale =
            options_.scale.value_or(std::min(kLargestScale, kUsualWidth / across / area.width()));
        // Rounded up to whole pixels, so that a cell is never smaller than its scaled area.
        const Size cell{std::ceil(area.width() * scale), std::ceil(area.height() * scale)};
        const Size step{cell.width + kGutter, cell.height + kCaptionHeight};
        const Size sheet{step.width * across, step.height * static_cast<double>(rows)};
        if (rows == 0 || std::max(sheet.width, sheet.height) > kLargestSide)
            throw Error(rows == 0 ? "the file has no animation"
                                  : "the strip is too large; ask for less of it");

        batch_.begin(Bounds::at({}, sheet), 1);
        batch_.quad({}, {}, batch_.view(), Batch::kWholeTexture, kBlack);
        std::size_t place = 0;
        for (const Take& take : takes) {
            perform(take, [&](const Node& scene, Seconds moment) {
                const std::size_t column = place % columns;
                const std::size_t row = place / columns;
                // The corner is that of the picture, below the band kept for its caption.
                const Vec2 corner{static_cast<double>(column) * step.width,
                                  static_cast<double>(row) * step.height + kCaptionHeight};
                drawCell(scene, Bounds::at(corner, cell), area.topLeft(), scale);
                drawCaption(fmt::format("{} {:.2f}", take.name, moment.count()), corner);
                ++place;
            });
            // Moves on to the start of the next row, in step with the row count above. With 8
            // columns, place 10 becomes 16, and 16 stays 16.
            place = (place + columns - 1) / columns * columns;
        }
        return harness_.host().rasterize(batch_,
                                         {static_cast<int>(sheet.width), static_cast<int>(sheet.height)});
    }

private:
    [[nodiscard]] std::vector<Take> plan() {
        if (isEmitter_) {
            const auto node = props_.make(options_.file + ":" + options_.texture, "");
            const EmitterData& data = dynamic_cast<Emitter&>(*node).data();
            // The longest life is added so that the last particles are followed to their end.
            return {{data.configName,
                     momentsOf(data.duration ? *data.duration + data.longestLife() : kEndlessEmission)}};
        }
        const auto data = props_.skeleton(options_.file);
        std::vector<Take> takes;
        for (const std::string& name : options_.animations)
            takes.push_back({name, momentsOf(data->animation(name).duration)});
        if (takes.empty())
            for (const Animation& animation : data->animations)
                takes.push_back({animation.name, momentsOf(animation.duration)});
        return takes;
    }

    // Times asked for replace the even spacing. They are sorted because perform can only play
    // forward, and startPuppet takes the last one as the latest.
    [[nodiscard]] std::vector<Seconds> momentsOf(Seconds length) const {
        std::vector<Seconds> moments(options_.times.begin(), options_.times.end());
        std::ranges::sort(moments);
        if (!moments.empty())
            return moments;
        length = Seconds(options_.duration.value_or(length.count()));
        // A pose without length needs just one frame, as all the others would be alike.
        const int count = length > Seconds{} ? options_.frames : 1;
        // The first and last frames fall on both ends: 8 frames over 1.4 s lie 0.2 s apart, from 0
        // to 1.4. With a single frame, max keeps the divisor from being 0.
        for (int i = 0; i < count; ++i)
            moments.push_back(length * i / std::max(1, count - 1));
        return moments;
    }

    /// Plays a take from its start, and hands the scene to `look` at each of its moments.
    void perform(const Take& take, const std::function<void(const Node&, Seconds)>& look) {
        const auto scene = harness_.engine().stage().add<Group>();
        if (!options_.backdrop.empty())
            scene->insert(props_.make(options_.backdrop, folderOf(options_.file)));
        scene->insert(isEmitter_ ? props_.make(options_.file + ":" + options_.texture, "")
                                 : startPuppet(take));

        int frame = 0;
        for (const Seconds moment : take.moments) {
            // The engine moves in whole frames, up to the first one that reaches the moment. The
            // microsecond of slack stops a moment that rounding put a hair past a frame from
            // costing one more.
            for (; frame * kFrameTime < moment - 1us; ++frame)
                harness_.frames();
            // Errors raised while the frames ran were only noted by the listener; here they end
            // the work.
            if (error_)
                throw Error(*error_);
            look(*scene, moment);
        }
        // Without this the take would stay on the stage while the next one plays.
        scene->removeSelf();
        harness_.engine().scene().endFrame();
    }

    std::shared_ptr<Node> startPuppet(const Take& take) {
        const auto puppet = std::make_shared<Puppet>(props_, options_.file, options_.sheetFolder);
        const SkeletonData& data = puppet->skeleton().data();
        puppet->skeleton().setSkin(options_.skin);
        puppet->skeleton().setDebug(options_.bones);
        // Each earlier animation leaves its last pose on the skeleton, and the take starts from
        // there.
        for (const std::string& name : options_.before)
            data.animation(name).pose(puppet->skeleton(), data.animation(name).duration);
        // Loops only if a moment lies past the end. A 1 s animation sampled up to 1 s must hold
        // its last pose instead of wrapping to its first, while one shown up to 2.5 s has to
        // repeat.
        puppet->play(take.name, take.moments.back() > data.animation(take.name).duration + 1ms);
        int track = 0;
        // The take itself holds track 0, so these get tracks 1, 2 and so on.
        for (const std::string& name : options_.alongside)
            puppet->play(name, true, ++track);
        return puppet;
    }

    /// All that the takes ever cover.
    [[nodiscard]] Bounds measure(const std::vector<Take>& takes) {
        Bounds area = isEmitter_ ? kEmitterReach : Bounds{};
        for (const Take& take : takes) {
            perform(take, [&](const Node& scene, Seconds) {
                // Beginning anew for each moment leaves only that moment's vertices to be counted.
                batch_.begin(kLargestArea, 1);
                scene.render(batch_, {});
                for (const Batch::Vertex& vertex : batch_.vertices())
                    area = area.united(Bounds::around({vertex.x, vertex.y}, {2 * kMargin, 2 * kMargin}));
            });
        }
        // The box around the origin keeps the area from being empty when nothing is drawn.
        return area.united(Bounds::around({}, {kMargin, kMargin})).intersected(kLargestArea);
    }

    void drawCell(const Node& scene, const Bounds& cell, Vec2 firstPoint, double scale) {
        batch_.quad({}, {}, cell, Batch::kWholeTexture, options_.background);
        // Whatever reaches beyond the area is cut off here and cannot cover neighbouring cells or
        // captions.
        batch_.pushClip({}, cell);
        // Puts the area's top left point on the cell's. With the area's left at -50, a scale of 2
        // and the cell at 100, the shift is 200, and -50 lands on -100 + 200 = 100.
        scene.render(batch_, {Transform::compose(cell.topLeft() - firstPoint * scale, {scale, scale}, 0)});
        batch_.popClip();
    }

    void drawCaption(const std::string& words, Vec2 cellCorner) {
        SystemText caption(harness_.engine().fonts(), words, {.fontSize = 12});
        // Anchored by its lower left corner, the text stands in the band above the cell.
        caption.setAnchor(0, 1);
        caption.setPosition(cellCorner);
        caption.render(batch_, {});
    }

    const StripOptions& options_;
    Harness harness_;
    PropShop props_;
    std::set<std::string> printed_;
    std::optional<std::string> error_;
    Subscription printing_;
    Subscription failing_;
    bool isEmitter_;
    Batch batch_;
};

} // namespace

Bitmap renderStrip(const StripOptions& options) {
    return StripMaker(options).render();
}

} // namespace mw::tools
