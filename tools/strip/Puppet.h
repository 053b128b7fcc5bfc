#pragma once

#include "engine/scene/Group.h"
#include "engine/skeleton/AnimationState.h"
#include "zmlibrary/zmskeleton/SkeletonGlue.h"

#include <map>
#include <set>

namespace mw {
class Emitter;
}

namespace mw::tools {

/// Stands in for the screen that would supply a skeleton's pictures and custom attachments.
class PropShop {
public:
    /// `choices` maps the name of a custom attachment to what it is to show, as `make` takes it.
    PropShop(Engine& engine, std::map<std::string, std::string> choices)
        : engine_(engine), choices_(std::move(choices)) {}

    [[nodiscard]] Engine& engine() const { return engine_; }
    [[nodiscard]] bool isEmitterFile(const std::string& file) const;
    [[nodiscard]] std::shared_ptr<const SkeletonData> skeleton(const std::string& file) const;

    /// Makes "[folder/]prefix/frame", "image.png", "emitter.json[:texture.png]" or
    /// "skeleton.json[:animation]", or several of them joined by "+". A name that does not begin with
    /// "assets/" lies in `folder`.
    [[nodiscard]] std::shared_ptr<Node> make(const std::string& what, const std::string& folder);
    [[nodiscard]] std::shared_ptr<Node> attachment(const std::string& name, const std::string& folder);

    /// Tells the artist something, once.
    void remark(const std::string& line);

private:
    [[nodiscard]] std::string read(const std::string& file) const;
    [[nodiscard]] std::shared_ptr<Node> frame(const std::string& path) const;
    [[nodiscard]] std::shared_ptr<Node> emitter(const std::string& file, const std::string& texture);

    Engine& engine_;
    std::map<std::string, std::string> choices_;
    std::set<std::string> remarks_;
};

/// A skeleton that plays by itself, with no screen behind it.
class Puppet : public Group {
public:
    Puppet(PropShop& props, const std::string& file, std::string sheetFolder = {});

    [[nodiscard]] zm::SkeletonGlue& skeleton() { return skeleton_; }
    /// Shows the animation's first pose at once.
    void play(const std::string& animation, bool loop, int track = 0);
    void advance(Seconds elapsed);

private:
    void onEvent(const KeyedEvent& event);

    PropShop& props_;
    zm::SkeletonGlue skeleton_;
    MixTable mixes_;
    AnimationState state_;
    Subscription ticking_;
};

/// With its closing slash.
[[nodiscard]] std::string folderOf(const std::string& file);

} // namespace mw::tools
