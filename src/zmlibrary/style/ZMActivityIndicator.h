#pragma once

namespace mw::zm {

struct CoreServices;

/// The native extension that shows a busy dialog.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    virtual void setActivityIndicator(bool on) = 0;
};

namespace ZMActivityIndicator {

/// Shows or hides the busy indicator: the extension's on Android 5 and later, else the platform's own.
void setActivityIndicator(const CoreServices& services, bool on);

} // namespace ZMActivityIndicator
} // namespace mw::zm
