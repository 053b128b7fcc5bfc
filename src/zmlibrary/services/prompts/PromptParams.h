/// What the prompts for feedback and ratings are shown with. All texts are localisation keys.
#pragma once

#include "engine/native/Popups.h"
#include "engine/system/Translator.h"
#include "zmlibrary/services/ZMContents/StylesheetRef.h"

namespace mw::zm {

class ZMContentStack;
struct RatingStylesheet;
struct ScreeningStylesheet;
struct StarParams;

/// The module paths of the library's prompts: three contents, then four `PromptModule`s.
namespace prompts {
inline constexpr std::string_view kFeedback = "zmlibrary.ZMContents.ZMContentFeedback.ZMContentFeedback";
inline constexpr std::string_view kScreening = "zmlibrary.ZMContents.ZMContentScreening.ZMContentScreening";
inline constexpr std::string_view kRating = "zmlibrary.ZMContents.ZMContentRating.ZMContentRating";
inline constexpr std::string_view kRateDialogue = "zmlibrary.ZMRateDialogue";
inline constexpr std::string_view kRateAction = "zmlibrary.ZMRateAction";
inline constexpr std::string_view kFeedbackDialogue = "zmlibrary.ZMFeedbackDialogue";
inline constexpr std::string_view kMailDialogue = "zmlibrary.ZMMailDialogue";
} // namespace prompts

/// What the library's prompts notify on the rules centre. Those that say "displayed" carry the time.
namespace promptEvents {
inline constexpr std::string_view kDisplayedFeedbackContent = "displayedFeedbackContent";
inline constexpr std::string_view kAcceptedFeedback = "acceptedFeedback";
inline constexpr std::string_view kCancelFeedback = "cancelFeedback";
inline constexpr std::string_view kRefusedFeedback = "refusedFeedback";
inline constexpr std::string_view kDisplayedRateDialogue = "displayedRateDialogue";
inline constexpr std::string_view kAcceptedRating = "acceptedRating";
inline constexpr std::string_view kDelayedRating = "delayedRating";
inline constexpr std::string_view kRefusedRating = "refusedRating";
inline constexpr std::string_view kDisplayedMailDialogue = "displayedMailDialogue";
inline constexpr std::string_view kAcceptedMail = "acceptedMail";
inline constexpr std::string_view kRefusedMail = "refusedMail";
} // namespace promptEvents

struct RateAlert {
    std::string message;
    std::string rateButton;
    std::string rateCancelButton;
    std::string rateLaterButton;

    /// With each empty text taken from `defaults`.
    [[nodiscard]] RateAlert completedBy(const RateAlert& defaults) const;
};

struct ErrorAlert {
    std::string title;
    std::string message;
    std::string button = "Close";

    /// For a device that has no store to rate in.
    [[nodiscard]] static ErrorAlert cannotRate();
};

struct MailAlert {
    std::string title;
    std::string message;
    std::string mailButton = "Let's do it!";
    std::string mailLaterButton = "Not now.";
    /// Without it the player can only put the mail off.
    std::string mailCancelButton;
    MailOptions mail;
};

struct FeedbackDialogue {
    struct Action {
        std::string buttonLabel;
        std::function<void()> run;
    };

    std::string title;
    std::string message;
    TranslateOptions messageOptions;
    std::vector<Action> actions;
    /// Runs when the alert is dismissed.
    std::function<void()> cancel;
};

/// The prompts hand their parameters on to each other, so they share one struct and each reads its own.
struct PromptParams {
    /// Makes an action a content on this stack.
    ZMContentStack* contentStack = nullptr;

    RateAlert rateAlert;
    StylesheetRef<RatingStylesheet> ratingStylesheet;
    std::optional<ErrorAlert> errorAlert;

    /// Of the star screening.
    std::string title;
    std::vector<StarParams> stars;
    StylesheetRef<ScreeningStylesheet> screeningStylesheet;

    std::optional<FeedbackDialogue> dialogue;
    std::optional<MailAlert> mailAlert;

    /// With whatever is absent taken from `defaults`.
    [[nodiscard]] PromptParams completedBy(const PromptParams& defaults) const;
};

/// A prompt that is no content, as the loader holds it.
using PromptModule = std::function<void(const PromptParams&)>;

struct InteractionAction {
    /// The path of a content when it is run with a stack, else that of a `PromptModule`.
    std::string config;
    PromptParams params;
    /// For a star: runs it with the screening's stack.
    bool passContentStack = false;
};

struct StarParams {
    std::string label;
    std::variant<std::function<void()>, InteractionAction> action;
};

class ZMRequire;

/// Pushes and starts the content at `path` on the parameters' stack or, without one, runs the module there.
void runPrompt(ZMRequire& modules, std::string_view path, const PromptParams& params);

} // namespace mw::zm
