#pragma once

#include "zmlibrary/zmskeleton/SkeletonConfig.h"

#include <set>

namespace mw::zm {

struct StageServices;

/// The custom attachments of one skeleton, and the keyed events that work its emitters and sounds.
class CustomAttachments {
public:
    CustomAttachments(const StageServices& services, const CustomAttachmentConfigs& configs)
        : services_(services), configs_(configs) {}

    /// An unknown kind, a name that is not configured and a builder that gives nothing are errors.
    [[nodiscard]] std::shared_ptr<Node> build(ZMSkeleton& skeleton, const AttachmentNames& names);
    /// Forgets a node that is about to be removed.
    void release(const Node& node);
    /// Acts on an event with a custom name.
    void route(const AttachmentNames& names, const KeyedEvent& event);
    /// Stops the emitters and the sounds that were started once. Those stay marked as played.
    void stop();

private:
    struct NamedEmitter {
        std::string name;
        std::shared_ptr<ParticleEmitter> emitter;
        Subscription stopsAtItsEnd;
    };

    [[nodiscard]] std::shared_ptr<Node> buildEmitter(const std::string& name);
    void workEmitters(const std::string& name, const std::string& action);
    void workSound(const std::string& name, const std::string& action);
    void warn(const std::string& words) const;

    const StageServices& services_;
    const CustomAttachmentConfigs& configs_;
    std::vector<NamedEmitter> emitters_;
    std::set<std::string> startedOnceSounds_;
};

} // namespace mw::zm
