/// Underlined links to the maker's legal pages, which open in a web view over the game.
#pragma once

#include "base/Color.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Group.h"

namespace mw::zm {

struct LibraryServices;

struct ExternalLinkStyle {
    std::string font{kSystemFont};
    double size = 12;
    Color color = kBlack;
    /// Of the underline, from the centre of the text; its bottom edge when absent.
    std::optional<double> lineYOffset;
    double lineStrokeWidth = 1.5;
};

struct LegalLinkParams {
    ExternalLinkStyle style;
    /// The name of a sound; empty for none.
    std::string_view buttonSound;
    /// Puts the privacy policy on a line of its own, aligned by `alignPolicy`.
    bool breakLine = false;
    Align alignPolicy = Align::Left;
};

/// A link keeps the language that it was built in. It has no parent yet and is placed by its centre.
/// {"ZMLegalLinks", "webview", "open"} and {…, "close"} are notified around each page.
namespace ZMLegalLinks {

[[nodiscard]] std::string getTermsOfServiceUrl(const LibraryServices& services);
[[nodiscard]] std::string getPrivacyPolicyUrl(const LibraryServices& services);

[[nodiscard]] std::shared_ptr<Group> newTermsOfService(const LibraryServices& services,
                                                       const LegalLinkParams& params = {});
[[nodiscard]] std::shared_ptr<Group> newPrivacyPolicy(const LibraryServices& services,
                                                      const LegalLinkParams& params = {});
[[nodiscard]] std::shared_ptr<Group> newPrivacyPolicyAndTermsOfService(const LibraryServices& services,
                                                                       const LegalLinkParams& params = {});

} // namespace ZMLegalLinks
} // namespace mw::zm
