#pragma once

#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {

class ZMStyle;

/// Shows a whole number as a row of markers, each either empty or full. The first stands at the origin.
class ZMLevelIndicator : public Group {
public:
    struct Level {
        ImageParams emptyImage;
        ImageParams fullImage;
    };

    /// From one marker to the next.
    struct Offset {
        double x = 0;
        double y = 0;
        /// From the first marker to the last, each in place of that axis's step.
        std::optional<double> width;
        std::optional<double> height;
    };

    struct Params {
        std::vector<Level> levels;
        Offset offset;
        int initialLevel = 1;
    };

    class Marker : public Group {
    public:
        Marker(const ZMStyle& style, const Level& level);

        void setFull(bool isFull);
        [[nodiscard]] bool isFull() const { return fullImage_->isVisible(); }

    private:
        std::shared_ptr<Image> emptyImage_;
        std::shared_ptr<Image> fullImage_;
    };

    ZMLevelIndicator(const ZMStyle& style, const Params& params);

    /// Fills that many markers, as far as there are any.
    void setLevel(int level);
    [[nodiscard]] const std::vector<std::shared_ptr<Marker>>& markers() const { return markers_; }

private:
    std::vector<std::shared_ptr<Marker>> markers_;
};

} // namespace mw::zm
