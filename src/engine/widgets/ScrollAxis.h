#pragma once

namespace mw {

/// The motion of scrolled content along one axis. The offset is 0 at the start and negative further on.
class ScrollAxis {
public:
    /// `friction` is the share of its speed that coasting content keeps each frame.
    ScrollAxis(double friction, bool bounces) : friction_(friction), bounces_(bounces) {}

    [[nodiscard]] double offset() const { return offset_; }
    /// How much longer the content is than the view.
    void setOverhang(double overhang);
    [[nodiscard]] double clamped(double offset) const;

    /// Comes to rest at an offset.
    void jumpTo(double offset);

    void grab();
    /// `distance` is the finger's whole way since `grab`. Past an end the content follows it only in part.
    void drag(double distance);
    void release() { held_ = false; }
    /// Glides a further distance, stopping at the ends.
    void nudge(double distance);

    /// Runs one frame.
    void step();

private:
    void coast();

    double friction_;
    bool bounces_;
    double overhang_ = 0;
    double offset_ = 0;
    /// Units a frame.
    double velocity_ = 0;
    double nudgeLeft_ = 0;
    bool held_ = false;
    /// Where the content would have been at the grab if it met no resistance.
    double grabOffset_ = 0;
    double lastOffset_ = 0;
};

} // namespace mw
