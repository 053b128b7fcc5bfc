/// The prompts that speak through the platform's own alerts.
#pragma once

#include "zmlibrary/services/prompts/PromptParams.h"

namespace mw::zm {

struct LibraryServices;

namespace ZMFeedbackDialogue {
void show(const LibraryServices& services, FeedbackDialogue dialogue);
}

namespace ZMMailDialogue {
/// Asks whether to write a mail, and tells analytics and the prompt rules the answer.
/// False, with the error alert in its place, on a device that can't send mail.
bool show(const LibraryServices& services, MailAlert alert, const std::optional<ErrorAlert>& errorAlert = {});
} // namespace ZMMailDialogue

/// Shows the rating box or, where there is no store to rate in, the parameters' error alert.
class ZMRateDialogue {
public:
    explicit ZMRateDialogue(const LibraryServices& services) : services_(services) {}

    /// Without a stack in the parameters it uses its own, which lies above whatever was there at its first
    /// use. Answers whether rating is possible.
    bool show(const PromptParams& params);

private:
    const LibraryServices& services_;
    std::weak_ptr<ZMContentStack> contentStack_;
};

} // namespace mw::zm
