/// The player's switch in front of the device's vibration.
#pragma once

namespace mw::zm {

struct StorageServices;

/// On until it is switched off.
class ZMVibrate {
public:
    explicit ZMVibrate(const StorageServices& services) : services_(services) { init(); }

    /// Reads the stored switch and gives it.
    bool init();
    [[nodiscard]] bool getEnabled() const { return enabled_; }
    /// Saves only a change, unless forced.
    void setEnabled(bool enabled, bool force = false);

    void vibrate() const;

private:
    const StorageServices& services_;
    bool enabled_ = true;
};

} // namespace mw::zm
