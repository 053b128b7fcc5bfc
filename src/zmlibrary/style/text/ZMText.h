/// Texts that are made of other texts: with shadows, with a number that counts, with evenly spaced lines.
#pragma once

#include "engine/scene/Group.h"
#include "zmlibrary/core/ZMTimer.h"
#include "zmlibrary/style/text/Text.h"

namespace mw::zm {

class ZMBitmapText;

struct TextShadow {
    /// The main text's when absent.
    std::optional<std::string> font;
    std::optional<double> size;
    /// One copy for each; the first lies nearest to the main text.
    std::vector<Vec2> offsets;
};

/// A text above offset copies of itself. Its fill colour is the main text's alone.
class ShadowText final : public Text {
public:
    ShadowText(ZMBitmapText& texts, TextSpec spec, const TextShadow& shadow);

    void setFillColor(const Color& color) override;
    void setShadowTextColor(const Color& color);

    [[nodiscard]] const Text& main() const { return *main_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Text>>& textShadows() const { return shadows_; }
    [[nodiscard]] std::optional<Bounds> box() const override { return layers_.box(); }

private:
    void layOut() override;
    void draw(Batch& batch, const DrawState& state) const override { layers_.render(batch, state); }

    Group layers_;
    std::shared_ptr<Text> main_;
    std::vector<std::shared_ptr<Text>> shadows_;
};

/// Shows a number in a plain or shadowed text, and can count from one value to another.
class UpdatableText final : public Text {
public:
    /// `stringFormat` holds one number in the manner of printf; "%d" drops the fraction.
    UpdatableText(GlobalTimer& timers, std::shared_ptr<Text> display, double value = 0,
                  std::string stringFormat = "%d");

    /// During a count, the value reached so far.
    [[nodiscard]] double value() const { return value_; }
    /// The first step is taken at once. Asking for the value already held only ends a running count.
    void setValue(double target, Milliseconds updateTime = {}, Milliseconds updateTick = 20ms,
                  std::function<void()> onComplete = {});
    [[nodiscard]] std::string getLabel(double value) const;

    void pause() { timer_.pauseAllTimers(); }
    void resume() { timer_.resumeAllTimers(); }
    void stop() { timer_.stopAllTimers(); }

    void setFillColor(const Color& color) override;
    [[nodiscard]] std::optional<Bounds> box() const override { return display_->boundsInParent(); }

private:
    struct Count {
        double target = 0;
        double increment = 0;
        double stepsLeft = 1;
        Milliseconds tick{};
        std::function<void()> onComplete;
    };

    void step(Count count);
    void layOut() override { display_->setText(text()); }
    void draw(Batch& batch, const DrawState& state) const override { display_->render(batch, state); }

    std::shared_ptr<Text> display_;
    double value_;
    std::string stringFormat_;
    ZMTimer timer_;
};

/// One text for each line, a fixed distance apart.
class LineSpacedText final : public Group {
public:
    LineSpacedText(std::function<std::shared_ptr<Text>()> makeLine, double lineSpacing);

    [[nodiscard]] const std::vector<std::shared_ptr<Text>>& lines() const { return lines_; }
    Text& addLine();
    /// `index` counts from 0; one beyond the end appends a single line.
    void setLineText(std::size_t index, std::string text);
    /// Empties and hides a line, which keeps its place.
    void clearLine(std::size_t index);
    /// Empty lines are left out.
    void setText(std::string_view text);
    void setFillColor(const Color& color);

private:
    std::function<std::shared_ptr<Text>()> makeLine_;
    double lineSpacing_;
    std::vector<std::shared_ptr<Text>> lines_;
};

} // namespace mw::zm
