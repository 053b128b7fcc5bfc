/*
 * Builds a SkeletonData from the JSON text of a skeleton file. One Reader goes through bones,
 * slots, skins and animations in that order, because later sections name things from earlier ones
 * and store their indexes. An attachment is declared by being named, so slots, skins and
 * attachment timelines can all add to a slot's list, and `drafts_` remembers which key got which
 * index. Animated properties are read as raw keys first, whose values TimelineWriter then splits
 * into timelines of single numbers.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "base/JsonCursor.h"
#include "engine/render/BlendNames.h"

#include <algorithm>
#include <numeric>

namespace mw {
namespace {

using Property = Timeline::Property;

// The bone at index 0, and the parent of later bones that name none.
constexpr std::string_view kRootBone = "root";
constexpr std::string_view kDefaultSkin = "default";

/// A key whose value is still to be read.
struct RawKey {
    Seconds time;
    // Kept as a cursor because its form, such as a number, a pair, a colour or a name, depends on
    // the property.
    JsonCursor value;
    easing::Curve easing;
};

using RawKeys = std::vector<RawKey>;

// An absent name gives the fallback, which is how an animation's own easing reaches keys that name
// none.
easing::Curve readEasing(const JsonCursor& name, easing::Curve fallback) {
    if (!name)
        return fallback;
    const easing::Curve curve = easing::byName(name.text());
    // A null curve is let through for "step" alone; any other name without a curve is an error.
    if (!curve && name.text() != "step")
        name.fail("unknown easing");
    return curve;
}

// A time equal to `earliest` passes, so two keys may share a moment.
Seconds readTime(const JsonCursor& time, Seconds earliest = {}) {
    if (Seconds(time.number()) < earliest)
        time.fail("times start at 0 and never go back");
    return Seconds(time.number());
}

// Accepts a list of [time, value] or [time, value, easing] entries, or a bare value that holds
// from time 0. The result has at least one key, and its times never decrease.
RawKeys readKeys(const JsonCursor& list, easing::Curve usualEasing) {
    const auto entries = list.isList() ? list.items() : std::vector<JsonCursor>{};
    // The first entry decides: [10, 20] is one value, a pair, while [[0, 10], [0.5, 20]] is two
    // keys. An empty list counts as a value too.
    if (entries.empty() || !entries.front().isList())
        return {{Seconds{}, list, nullptr}};

    RawKeys keys;
    for (const JsonCursor& entry : entries) {
        const auto fields = entry.items(2, 3);
        // The time of the key before is the lower limit for this one; the first key has only to be
        // at 0 or later.
        keys.push_back({readTime(fields[0], keys.empty() ? Seconds{} : keys.back().time), fields[1],
                        fields.size() > 2 ? readEasing(fields[2], usualEasing) : usualEasing});
    }
    return keys;
}

// The optional third field goes to floatValue when it is a number and is read as text otherwise.
// Order in time is not checked here, since readAnimation() sorts the events.
KeyedEvent readEvent(const JsonCursor& entry) {
    const auto fields = entry.items(2, 3);
    KeyedEvent event{.time = readTime(fields[0]), .name = fields[1].text()};
    if (fields.size() > 2 && fields[2].isNumber())
        event.floatValue = fields[2].number();
    else if (fields.size() > 2)
        event.stringValue = fields[2].text();
    return event;
}

// Looks only at the back of each list, so the events must be sorted already and the keys in order
// of time. An animation with no keys or events gives 0.
Seconds lastKeyTime(const Animation& animation) {
    Seconds last = animation.events.empty() ? Seconds{} : animation.events.back().time;
    for (const Timeline& timeline : animation.timelines)
        last = std::max(last, timeline.keys.back().time);
    return animation.drawOrder.empty() ? last : std::max(last, animation.drawOrder.back().time);
}

/// Turns the keys of one bone's or slot's property into timelines, one for each number in their values.
struct TimelineWriter {
    Animation& animation;
    std::size_t target;
    // Not empty when it comes from readKeys(); lastKeyTime() needs that, as it takes the last key
    // of a timeline without a check.
    RawKeys keys;

    template <class ValueOf>
    void add(Property property, ValueOf valueOf) const {
        // Flips and attachment indexes have no values in between, so their keys carry no curve,
        // whatever easing the file names.
        const bool switches =
            property == Property::FlipX || property == Property::FlipY || property == Property::Attachment;
        Timeline timeline{.property = property, .target = target};
        for (const RawKey& key : keys)
            timeline.keys.push_back(
                {key.time, static_cast<double>(valueOf(key.value)), switches ? nullptr : key.easing});
        animation.timelines.push_back(std::move(timeline));
    }
};

class Reader {
public:
    explicit Reader(double scale) : scale_(scale) {}

    // Callable only on a temporary, because it moves the finished data out and leaves the reader
    // spent.
    SkeletonData read(const JsonCursor& file, const std::string& fileName) && {
        if (!file)
            file.fail("expected an object");
        file.allowOnly({"skeleton", "bones", "slots", "skins", "animations"});
        const JsonCursor header = file["skeleton"];
        header.allowOnly({"width", "height"});
        data_.fileName = fileName;
        data_.declaredSize = {header["width"].numberOr(0), header["height"].numberOr(0)};

        const auto bones = file["bones"].items();
        // Index 0 has to be the root, as slots without a bone fall back to it. If the first bone
        // has another name, a root with the default pose goes in front and the file's bones start
        // at index 1.
        if (bones.empty() || bones.front()["name"].text() != kRootBone)
            data_.bones.push_back({.name = std::string(kRootBone)});
        for (const JsonCursor& bone : bones)
            readBone(bone);
        for (const JsonCursor& slot : file["slots"].items())
            readSlot(slot);
        // Added before the file's skins, so "default" is at the front even when the file lists it
        // later or not at all.
        data_.skins.push_back({.name = std::string(kDefaultSkin)});
        for (const JsonCursor& skin : file["skins"].members())
            readSkin(skin);
        for (const JsonCursor& animation : file["animations"].members())
            readAnimation(animation);
        return std::move(data_);
    }

private:
    /// What is needed of a slot only while the file is read.
    struct SlotDraft {
        Placement placement;
        // Searched by the key in the file, because an attachment's name may differ from its key or
        // be cleared by a skin.
        std::map<std::string, int> attachmentByKey;
    };

    // Fields that the record lacks come from the fallback: a slot's placement serves its
    // attachments, and an attachment's placement serves its replacements in skins.
    [[nodiscard]] Placement readPlacement(const JsonCursor& record, const Placement& fallback) const {
        const auto length = [&](std::string_view key, double otherwise) {
            // Only a number from the file is scaled. The fallback was scaled when it was read: at
            // scale 0.5 an x of 20 is stored as 10 and must not shrink to 5 when inherited.
            return record[key] ? record[key].number() * scale_ : otherwise;
        };
        return {.position = {length("x", fallback.position.x), length("y", fallback.position.y)},
                .scale = record["scale"].pairOr(fallback.scale),
                .rotation = record["rotation"].numberOr(fallback.rotation)};
    }

    // Sees only the bones read so far, which is what keeps a parent's index below its child's.
    // `place` is where a failure is reported.
    [[nodiscard]] std::size_t boneNamed(const std::string& name, const JsonCursor& place) const {
        const auto index = data_.findBone(name);
        if (!index)
            place.fail("no bone \"" + name + "\" (parents come before their children)");
        return *index;
    }

    [[nodiscard]] std::size_t slotOf(const JsonCursor& entry) const {
        const auto index = data_.findSlot(entry.key());
        if (!index)
            entry.fail("no such slot");
        return *index;
    }

    void readBone(const JsonCursor& record) {
        record.allowOnly({"name", "parent", "x", "y", "rotation", "scale", "flipX", "flipY", "length"});
        BoneData bone{.name = record["name"].text(),
                      .setup = {readPlacement(record, {}), record["flipX"].flagOr(false),
                                record["flipY"].flagOr(false)},
                      .length = record["length"].numberOr(0) * scale_};
        if (data_.findBone(bone.name))
            record["name"].fail("this bone exists already");
        // Only the very first bone may go without a parent. A later one that names none hangs on
        // the root.
        if (!data_.bones.empty() || record["parent"])
            bone.parent = boneNamed(record["parent"].textOr(std::string(kRootBone)), record["parent"]);
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const JsonCursor& record) {
        record.allowOnly({"name", "bone", "attachment", "attachments", "x", "y", "rotation", "scale", "color",
                          "alpha", "blend"});
        SlotData slot{.name = record["name"].text(),
                      .color = record["color"].colorOr(kWhite),
                      .blend = readBlend(record["blend"])};
        if (data_.findSlot(slot.name))
            record["name"].fail("this slot exists already");
        // A separate "alpha" wins over the one within the colour.
        slot.color.a = record["alpha"].numberOr(slot.color.a);
        // Without a "bone", the slot takes the bone of its own name, or else the root at index 0.
        slot.bone = record["bone"] ? boneNamed(record["bone"].text(), record["bone"])
                                   : data_.findBone(slot.name).value_or(0);

        const std::size_t index = data_.slots.size();
        // The slot and its draft must both be in place before any attachment is read, since
        // attachmentIndex() reaches them by index. The two lists grow together, so one index
        // serves both.
        data_.slots.push_back(std::move(slot));
        drafts_.push_back({.placement = readPlacement(record, {})});
        for (const JsonCursor& entry : record["attachments"].members()) {
            Attachment& attachment = attachmentAt(index, attachmentIndex(index, entry.key()));
            attachment = readAttachment(entry, attachment.placement);
        }
        // May name an attachment that the list above lacks, which adds it with the slot's
        // placement.
        data_.slots[index].attachment = readAttachmentKey(index, record["attachment"]);
    }

    // Plain text gives just the name and keeps the fallback placement. An object without a "name"
    // is named after its key.
    [[nodiscard]] Attachment readAttachment(const JsonCursor& entry, const Placement& fallback) const {
        if (entry.isText())
            return {entry.text(), fallback};
        entry.allowOnly({"name", "x", "y", "rotation", "scale"});
        return {entry["name"].textOr(entry.key()), readPlacement(entry, fallback)};
    }

    /// Naming an attachment is what declares it.
    int attachmentIndex(std::size_t slot, const std::string& key) {
        auto& attachments = data_.slots[slot].attachments;
        // The index offered is the current size of the list, so it is right only if a new key is
        // followed by the push below. The first key gets 0, the second 1, and a repeated key its
        // old index.
        const auto [entry, isNew] =
            drafts_[slot].attachmentByKey.try_emplace(key, static_cast<int>(attachments.size()));
        if (isNew)
            attachments.push_back({key, drafts_[slot].placement});
        return entry->second;
    }

    // An absent key means that nothing is shown.
    int readAttachmentKey(std::size_t slot, const JsonCursor& key) {
        return key ? attachmentIndex(slot, key.text()) : kNoAttachment;
    }

    // The reference lasts until attachmentIndex() adds to the same slot, which may move the list.
    // Get the index first, then the reference.
    Attachment& attachmentAt(std::size_t slot, int index) {
        return data_.slots[slot].attachments[static_cast<std::size_t>(index)];
    }

    // Fills the skin at the front for "default" and appends one for any other key. A replacement
    // is filed under the slot and index of the attachment it stands for, and takes its placement
    // from there.
    void readSkin(const JsonCursor& record) {
        Skin& skin = record.key() == kDefaultSkin ? data_.skins.front() : data_.skins.emplace_back();
        skin.name = record.key();
        for (const JsonCursor& entries : record.members()) {
            const std::size_t slot = slotOf(entries);
            for (const JsonCursor& entry : entries.members()) {
                const int index = attachmentIndex(slot, entry.key());
                Attachment& replaced = attachmentAt(slot, index);
                skin.replacements[{slot, index}] = readAttachment(entry, replaced.placement);
                if (replaced.name == entry.key() && entry.key().find('/') == std::string::npos)
                    replaced.name.clear();
            }
        }
    }

    void readAnimation(const JsonCursor& record) {
        record.allowOnly({"duration", "easing", "bones", "slots", "drawOrder", "events"});
        Animation animation{.name = record.key()};
        const easing::Curve easing = readEasing(record["easing"], easing::linear);

        for (const JsonCursor& bone : record["bones"].members())
            for (const JsonCursor& property : bone.members())
                readBoneProperty(property,
                                 {animation, boneNamed(bone.key(), bone), readKeys(property, easing)});
        for (const JsonCursor& slot : record["slots"].members())
            for (const JsonCursor& property : slot.members())
                readSlotProperty(property, {animation, slotOf(slot), readKeys(property, easing)});
        // Only the time and the order go on from these keys; an easing named in them is dropped.
        if (record["drawOrder"])
            for (const RawKey& key : readKeys(record["drawOrder"], nullptr))
                animation.drawOrder.push_back({key.time, readDrawOrder(key.value)});
        for (const JsonCursor& event : record["events"].items())
            animation.events.push_back(readEvent(event));
        // Stable, so events at the same time stay in the order of the file. It must come before
        // lastKeyTime(), which takes the last event for the latest.
        std::ranges::stable_sort(animation.events, {}, &KeyedEvent::time);

        // A declared duration is taken as it is, even if keys lie beyond it.
        animation.duration = record["duration"] ? readTime(record["duration"]) : lastKeyTime(animation);
        data_.animations.push_back(std::move(animation));
    }

    // Writes final values rather than offsets: rotation and position are added to the setup pose,
    // scale multiplies it, and a flip replaces it. With a setup rotation of 30, a key of 15 is
    // stored as 45; with a setup scale of 2, a key of 1.5 is stored as 3.
    void readBoneProperty(const JsonCursor& property, const TimelineWriter& writer) const {
        const BonePose& setup = data_.bones[writer.target].setup;
        const std::string& name = property.key();
        // One name can match two of the tests below, as "translate" writes both X and Y, so an
        // unknown name is told by the count not having grown.
        const std::size_t before = writer.animation.timelines.size();
        // Lets single and paired properties share a writer: "x" holds one number, which is put in
        // both halves, and each writer takes the half it needs.
        const auto both = [&](const JsonCursor& value) {
            return name == "translate" || name == "scale" ? value.pair()
                                                          : Vec2{value.number(), value.number()};
        };

        if (name == "rotate")
            writer.add(Property::Rotation,
                       [&](const auto& value) { return setup.rotation + value.number(); });
        // The setup position is scaled already, so only the key's value is multiplied. At scale
        // 0.5, a setup x of 10 is held as 5, and a key of 4 gives 7.
        if (name == "translate" || name == "x")
            writer.add(Property::X,
                       [&](const auto& value) { return setup.position.x + both(value).x * scale_; });
        if (name == "translate" || name == "y")
            writer.add(Property::Y,
                       [&](const auto& value) { return setup.position.y + both(value).y * scale_; });
        if (name == "scale" || name == "scaleX")
            writer.add(Property::ScaleX, [&](const auto& value) { return setup.scale.x * both(value).x; });
        if (name == "scale" || name == "scaleY")
            writer.add(Property::ScaleY, [&](const auto& value) { return setup.scale.y * both(value).y; });
        if (name == "flipX" || name == "flipY")
            writer.add(name == "flipX" ? Property::FlipX : Property::FlipY,
                       [](const auto& value) { return value.flag(); });
        if (writer.animation.timelines.size() == before)
            property.fail("bones have no such property");
    }

    // Not const, because a key of an attachment timeline may declare a new attachment. Unlike
    // those of bones, these values replace the setup pose.
    void readSlotProperty(const JsonCursor& property, const TimelineWriter& writer) {
        if (property.key() == "alpha") {
            writer.add(Property::Alpha, [](const auto& value) { return value.number(); });
        } else if (property.key() == "attachment") {
            writer.add(Property::Attachment,
                       [&](const auto& value) { return readAttachmentKey(writer.target, value); });
        } else if (property.key() == "color") {
            writer.add(Property::Red, [](const auto& value) { return value.color().r; });
            writer.add(Property::Green, [](const auto& value) { return value.color().g; });
            writer.add(Property::Blue, [](const auto& value) { return value.color().b; });
            const auto hasAlpha = [](const RawKey& key) {
                // The sizeof counts the closing null and is 8, so "#rrggbb" with 7 characters has
                // no alpha and a colour with two more digits, 9 characters, has.
                return key.value.text().size() > sizeof "#rrggbb";
            };
            // Without an alpha in any key, no Alpha timeline is written, so a colour animation
            // leaves the slot's alpha alone.
            if (std::ranges::any_of(writer.keys, hasAlpha))
                writer.add(Property::Alpha, [](const auto& value) { return value.color().a; });
        } else {
            property.fail("slots have no such property");
        }
    }

    // Gives the slot indexes from back to front; slots without a shift keep their order among
    // themselves. With four slots, shifting slot 0 by 2 ranks it 2.5, which gives 1, 2, 0, 3.
    // Shifting slot 2 by -1 ranks it 0.5, which gives 0, 2, 1, 3.
    [[nodiscard]] std::vector<std::size_t> readDrawOrder(const JsonCursor& shifts) const {
        std::vector<std::size_t> order(data_.slots.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<double> ranks(order.begin(), order.end());
        // The half step takes a slot past the one that stands where it is going.
        for (const JsonCursor& shift : shifts.members())
            ranks[slotOf(shift)] += shift.number() + std::copysign(0.5, shift.number());
        std::ranges::stable_sort(order, {}, [&](std::size_t slot) { return ranks[slot]; });
        return order;
    }

    double scale_;
    SkeletonData data_;
    std::vector<SlotDraft> drafts_;
};

} // namespace

// Each call has a Reader of its own, so nothing carries over from one file to the next.
Result<SkeletonData> readSkeleton(std::string_view text, const std::string& fileName, double scale) {
    return readJsonText<SkeletonData>(
        text, fileName, [&](const JsonCursor& file) { return Reader(scale).read(file, fileName); });
}

} // namespace mw
