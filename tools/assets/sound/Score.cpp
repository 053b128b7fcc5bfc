/*
 * Splits a file of ABC tunes and reads the sound directives among their lines. `readTunes` cuts
 * the file at each "X:" and keeps every line of a tune, so that `parseScore` can count on from
 * `firstLine` and name the right line in an error. The helpers below know neither file nor line:
 * they throw `std::invalid_argument`, which `parseScore` turns into a `SourceError`.
 */
#include "assets/sound/Score.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>

namespace mw::tools {
namespace {

// The space at the end is part of the match. Lines are trimmed before the test, so a bare
// "%%sound" is passed over like any other line of notation.
constexpr std::string_view kDirective = "%%sound ";
constexpr double kLongestSeconds = 600;

double numberOf(std::string_view word) {
    if (const auto number = text::toNumber(word))
        return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
}

// Both limits are allowed. The lower one keeps zero out of lengths and resonances.
double positiveOf(std::string_view word, double most) {
    const double number = numberOf(word);
    if (number < 0.01 || number > most)
        throw std::invalid_argument(fmt::format("{} is not between 0.01 and {}", word, most));
    return number;
}

/// "440", or "0:440,0.5:880".
Curve curveOf(std::string_view word) {
    Curve curve;
    for (const auto point : text::split(word, ',')) {
        const auto colon = point.find(':');
        const double seconds = colon == std::string_view::npos ? 0 : numberOf(point.substr(0, colon));
        // Times must strictly rise, so two points can't share a moment. The first may lie after 0.
        if (seconds < 0 || seconds > kLongestSeconds ||
            (!curve.points.empty() && seconds <= curve.points.back().seconds))
            throw std::invalid_argument(fmt::format("the times of \"{}\" must rise", word));
        // Without a colon, `find` gives `npos`, and adding 1 wraps it to 0, so the whole of "440"
        // is read as the value.
        curve.points.push_back({seconds, numberOf(point.substr(colon + 1))});
    }
    return curve;
}

Layer layerOf(Layer::Source source, std::span<const std::string_view> settings) {
    Layer layer{.source = source};
    for (const auto setting : settings) {
        // A setting without "=" is its own key and value: a bare "gain" fails as "gain" is not a
        // number.
        const auto key = setting.substr(0, setting.find('='));
        const auto value = setting.substr(setting.find('=') + 1);
        if (key == "gain")
            layer.gain = curveOf(value);
        else if (key == "pitch")
            layer.pitch = curveOf(value);
        else if (key == "band")
            layer.bands.push_back(curveOf(value));
        else if (key == "q")
            layer.resonance = positiveOf(value, 100);
        else if (key == "count")
            layer.count = static_cast<int>(positiveOf(value, 10000));
        else if (key == "over")
            layer.spread = positiveOf(value, kLongestSeconds);
        else
            throw std::invalid_argument(fmt::format("a layer has no setting \"{}\"", key));
    }
    if (layer.gain.points.size() < 2)
        throw std::invalid_argument("a layer needs a gain of two points or more");
    const auto& pitches = layer.pitch.points;
    // The lowest point decides, so a glide from 440 down to 0 is refused. The test for empty comes
    // first, because `min` needs at least one element.
    const bool isPitched = !pitches.empty() && std::ranges::min(pitches, {}, &Curve::Point::value).value >= 1;
    if (source != Layer::Source::Noise && !isPitched)
        throw std::invalid_argument("a tone or a voice needs a pitch of 1 Hz or more");
    return layer;
}

// The line must hold at least one word, which `parseScore` ensures by trimming it before matching
// the prefix.
void applyDirective(std::string_view line, Score& score) {
    const std::map<std::string_view, Layer::Source> sources{
        {"noise", Layer::Source::Noise}, {"tone", Layer::Source::Tone}, {"voice", Layer::Source::Voice}};
    auto words = text::split(line, ' ');
    // Several spaces in a row leave empty words, which would otherwise be taken for settings.
    std::erase(words, "");
    const std::string_view name = words.front();
    if (const auto source = sources.find(name); source != sources.end())
        score.layers.push_back(layerOf(source->second, std::span(words).subspan(1)));
    else if (line == "music")
        score.isMusic = true;
    else if (line == "loop")
        score.loops = true;
    else if (name == "length" && words.size() == 2)
        score.length = positiveOf(words[1], kLongestSeconds);
    else if (name == "level" && words.size() == 2)
        score.level = numberOf(words[1]);
    else
        throw std::invalid_argument(fmt::format("\"{}\" is no sound directive", line));
}

} // namespace

std::vector<Tune> readTunes(const fs::path& file) {
    const std::string source = readSource(file);
    std::vector<Tune> tunes;
    int number = 0;
    for (const auto line : text::split(source, '\n')) {
        ++number;
        if (line.starts_with("X:"))
            tunes.push_back({.file = file, .firstLine = number});
        // Whatever stands before the first "X:" belongs to no tune.
        if (tunes.empty())
            continue;
        // Fetched anew for each line, since adding a tune may move the others.
        Tune& tune = tunes.back();
        tune.text.append(line) += '\n';
        // The first title counts, and later "T:" lines stay in the text as notation.
        if (line.starts_with("T:") && tune.title.empty())
            tune.title = text::trimmed(line.substr(2));
    }
    for (const Tune& tune : tunes) {
        // The title serves as a file name, so a slash would lead into another folder.
        if (tune.title.empty() || text::contains(tune.title, "/"))
            throw SourceError(file, tune.firstLine, "a tune needs a \"T:\" line with its file's name");
    }
    return tunes;
}

Score parseScore(const Tune& tune) {
    Score score;
    int number = tune.firstLine;
    for (const auto untrimmed : text::split(tune.text, '\n')) {
        const auto line = text::trimmed(untrimmed);
        // A "K:" line ends the header of an ABC tune, so its presence is taken to mean that notes
        // follow.
        score.hasNotes |= line.starts_with("K:");
        try {
            if (line.starts_with(kDirective))
                applyDirective(text::trimmed(line.substr(kDirective.size())), score);
        } catch (const std::invalid_argument& error) {
            throw SourceError(tune.file, number, error.what());
        }
        ++number;
    }
    // Checked after the last line, because "loop", "length" and "K:" may come in any order.
    if (score.loops && !score.hasNotes && !score.length)
        throw SourceError(tune.file, tune.firstLine, "a loop without notes needs a length");
    return score;
}

} // namespace mw::tools
