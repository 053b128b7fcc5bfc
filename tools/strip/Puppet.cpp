/*
 * Builds scene nodes from resource names and plays skeletons with them. A Puppet's skeleton asks
 * PropShop::attachment for each picture it has to create, and that either cuts a frame from a
 * sheet or hands a chosen thing to make, which may build another Puppet in turn. Frame events move
 * a Puppet on, and events keyed in its animation start and stop the emitters hanging in its slots.
 */
#include "strip/Puppet.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Textures.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Tint.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/stage/SheetInfo.h"
#include "zmlibrary/zmskeleton/AttachmentNames.h"
#include "zmlibrary/zmskeleton/SkeletonStore.h"

#include <fmt/core.h>

namespace mw::tools {
namespace {

// The two parts are simply joined, so the folder must end in a slash, as folderOf returns it.
std::string resolved(const std::string& name, const std::string& folder) {
    return name.starts_with("assets/") ? name : folder + name;
}

std::shared_ptr<Node> marker() {
    const auto mark = std::make_shared<Group>();
    const auto box = mark->add<Rect>(Size{24, 24}, 4);
    box->setFillColor(kWhite.withAlpha(0.15));
    box->setStrokeColor(kWhite.withAlpha(0.6));
    box->setStrokeWidth(1);
    return mark;
}

} // namespace

// A name without a slash gives an empty folder, because rfind then returns npos and adding 1 wraps
// it to 0.
std::string folderOf(const std::string& file) {
    return file.substr(0, file.rfind('/') + 1);
}

// Text that does not parse counts as no emitter, while a file that cannot be read throws.
bool PropShop::isEmitterFile(const std::string& file) const {
    const auto document = parseJson(read(file));
    return document && document->contains("configName");
}

std::shared_ptr<const SkeletonData> PropShop::skeleton(const std::string& file) const {
    return std::make_shared<SkeletonData>(*readSkeleton(read(file), file, zm::SkeletonStore::kScale));
}

std::shared_ptr<Node> PropShop::make(const std::string& what, const std::string& folder) {
    // The split comes before any other test, so no single name can hold a plus. Empty layers are
    // dropped, and an empty string therefore makes a group that draws nothing.
    if (what.empty() || text::contains(what, "+")) {
        const auto pile = std::make_shared<TintableGroup>();
        for (const std::string_view layer : text::split(what, '+'))
            if (!layer.empty())
                pile->insert(make(std::string(layer), folder));
        return pile;
    }

    // The detail is cut off first so that the suffix tests below see the bare file name. For
    // instance, "glow.json:spark.png" becomes the path "glow.json" in the folder and the detail
    // "spark.png".
    const std::size_t colon = what.find(':');
    const std::string path = resolved(what.substr(0, colon), folder);
    const std::string detail = colon == std::string::npos ? "" : what.substr(colon + 1);
    if (path.ends_with(".png") || path.ends_with(".jpg"))
        return std::make_shared<Image>(*engine_.textures().load(path));
    if (!path.ends_with(".json"))
        return frame(path);
    if (isEmitterFile(path))
        return emitter(path, detail);

    const auto puppet = std::make_shared<Puppet>(*this, path);
    puppet->play(detail.empty() ? "idle" : detail, true);
    return puppet;
}

// Plain names become sheet frames. For custom ones an entry in choices_ wins, then an "_em"
// attachment falls back on the JSON file of its short name, and whatever remains is drawn as a
// marker so that its place can still be seen.
std::shared_ptr<Node> PropShop::attachment(const std::string& name, const std::string& folder) {
    const auto names = zm::namesFromDataPath(name);
    if (!names)
        throw Error(fmt::format("the attachment \"{}\" has no slash in its name", name));
    if (!names->isCustom())
        return frame(folder + name);

    const bool isEmitter = names->customAttachmentType == "_em";
    const std::string& shortName = names->customAttachmentName;
    const auto choice = choices_.find(shortName);
    if (choice == choices_.end() && !(isEmitter && engine_.files().exists(folder + shortName + ".json"))) {
        remark(fmt::format("{} is shown as a marker; choose with --attach {}=...", name, shortName));
        return marker();
    }
    auto node = make(choice == choices_.end() ? shortName + ".json" : choice->second, folder);
    // An emitter in an "_em" attachment waits here for the keyed event that Puppet::onEvent
    // answers.
    if (auto* made = dynamic_cast<Emitter*>(node.get()); made && isEmitter)
        made->stop();
    return node;
}

void PropShop::remark(const std::string& line) {
    // The set reports whether the line is new, which keeps repeated remarks off the console.
    if (remarks_.insert(line).second)
        engine_.console().print(line);
}

std::string PropShop::read(const std::string& file) const {
    auto bytes = engine_.files().read(file);
    if (!bytes)
        throw Error(file + ": no such resource");
    // The text lies inside a local object, so without the move it would be copied.
    return std::move(*bytes);
}

// The last two parts of the path name the sheet and the frame. From "assets/General/ui/button" the
// folder is "assets/General/", and "ui/button" is left to be split into the names.
std::shared_ptr<Node> PropShop::frame(const std::string& path) const {
    const std::string folder = folderOf(path.substr(0, path.rfind('/')));
    const auto names = zm::namesFromDataPath(path.substr(folder.size()));
    if (!names)
        throw Error(path + ": a frame is named prefix/frame");
    const std::string sheet = folder + names->sheetName;
    const zm::SheetInfo info = *zm::SheetInfo::parse(read(sheet + ".json"));
    const auto index = info.getFrameIndex(names->imageName);
    if (!index)
        throw Error(fmt::format("{} has no frame \"{}\"", sheet, names->imageName));
    const ImageSheet picture{*engine_.textures().load(sheet + ".png"), info.size, info.frames};
    return std::make_shared<Image>(std::make_shared<ImageSheet>(picture), *index);
}

// A picture named without "assets/" is looked for beside the emitter file, whatever folder the
// caller of make gave. If it does not load, the emitter is still made, with a null picture.
std::shared_ptr<Node> PropShop::emitter(const std::string& file, const std::string& texture) {
    EmitterData data = *readEmitter(read(file), file);
    const auto picture =
        engine_.textures().load(resolved(texture.empty() ? data.textureFileName : texture, folderOf(file)));
    if (!picture)
        remark(fmt::format("{} throws plain squares: {}", file, picture.error()));
    return std::make_shared<Emitter>(engine_, std::move(data), picture.valueOr(nullptr));
}

// The callbacks keep references to the PropShop and to this object, so the shop must outlive the
// puppet. Without a sheetFolder, pictures are sought beside the skeleton file.
Puppet::Puppet(PropShop& props, const std::string& file, std::string sheetFolder)
    : props_(props),
      skeleton_(
          props.engine(), props.skeleton(file), *this,
          {.createImage = [&props, folder = sheetFolder.empty() ? folderOf(file) : std::move(sheetFolder)](
                              const Attachment& shown) { return props.attachment(shown.name, folder); }}),
      state_(mixes_, {.onEvent = [this](const TrackEntry&, const KeyedEvent& event) { onEvent(event); }}),
      ticking_(
          props.engine().events().listen<FrameEvent>([this](const FrameEvent&) { advance(kFrameTime); })) {}

void Puppet::play(const std::string& animation, bool loop, int track) {
    state_.setAnimation(track, skeleton_.data().animation(animation), loop);
    // No time passes here; the call only brings the new animation's pose onto the display.
    advance({});
}

void Puppet::advance(Seconds elapsed) {
    // The order matters: time moves first, then the pose is taken from it, then the pictures
    // follow the pose. Updating the display earlier would show the pose of the step before.
    state_.update(elapsed);
    state_.apply(skeleton_);
    skeleton_.updateDisplay();
}

// The event's name is matched against the attachment now in each slot. The value "startEmitter"
// starts an emitter, and any other value stops it.
void Puppet::onEvent(const KeyedEvent& event) {
    if (!event.name.starts_with("_em/"))
        return;
    bool found = false;
    for (std::size_t slot = 0; slot < skeleton_.data().slots.size(); ++slot) {
        const Attachment* attachment = skeleton_.attachmentOf(slot);
        if (!attachment || attachment->name != event.name || !skeleton_.image(slot))
            continue;
        // Set for any picture, also a marker, so that only a missing one leads to the remark
        // below.
        found = true;
        if (auto* emitter = dynamic_cast<Emitter*>(skeleton_.image(slot)))
            event.stringValue == "startEmitter" ? emitter->start() : emitter->stop();
    }
    if (!found && event.stringValue == "startEmitter")
        props_.remark(
            fmt::format("{} is not there yet when it is started at {} s", event.name, event.time.count()));
}

} // namespace mw::tools
