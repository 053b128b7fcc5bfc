#include "assets/sound/Audio.h"
#include "base/Json.h"
#include "base/Text.h"
#include "support/base/Folders.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <regex>
#include <set>

namespace mw::tools {
namespace {

std::vector<fs::path> shipped(const fs::path& folder, std::string_view extension) {
    auto files = filesBelow(test::buildFolder() / "resources" / folder);
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    EXPECT_FALSE(files.empty());
    return files;
}

Audio decode(const fs::path& file) {
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> in(sf_open(file.c_str(), SFM_READ, &format), sf_close);
    if (!in)
        throw SourceError(file, sf_strerror(nullptr));
    Audio audio{.channels = static_cast<std::size_t>(format.channels)};
    audio.samples.resize(static_cast<std::size_t>(format.frames) * audio.channels);
    sf_readf_float(in.get(), audio.samples.data(), format.frames);
    return audio;
}

/// A click is a step at the join that is larger than those of the sound around it.
void expectSeamless(const Audio& audio) {
    const std::size_t count = audio.samples.size();
    const auto stepInto = [&](std::size_t index) {
        return std::abs(audio.samples[index % count] - audio.samples[(index - audio.channels) % count]);
    };
    const std::size_t reach = framesIn(0.005) * audio.channels;
    float largestNearby = 0;
    for (std::size_t distance = audio.channels; distance < reach; ++distance)
        largestNearby = std::max({largestNearby, stepInto(count - distance), stepInto(count + distance)});
    for (std::size_t channel = 0; channel < audio.channels; ++channel)
        EXPECT_LE(stepInto(count + channel), largestNearby);
}

/// Anything else is heard from silence to silence; a sound that begins or ends on a louder sample clicks
/// there.
void expectSilentEnds(const Audio& audio) {
    constexpr float kSilence = 0.005F;
    const std::size_t last = audio.samples.size() - audio.channels;
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
        EXPECT_NEAR(audio.samples[channel], 0, kSilence) << "at the start of channel " << channel;
        EXPECT_NEAR(audio.samples[last + channel], 0, kSilence) << "at the end of channel " << channel;
    }
}

TEST(ShippedSounds, AreEvenlyLoudUnclippedAndFreeOfClicks) {
    for (const auto& file : shipped("", ".ogg")) {
        const std::string name = file.stem();
        SCOPED_TRACE(name);
        const Audio audio = decode(file);
        EXPECT_LT(audio.peak(), 0.7);
        if (name.starts_with("mus_")) {
            EXPECT_NEAR(audio.loudness(Audio::Measure::Whole), -26, 0.5);
            EXPECT_THAT(audio.frames(),
                        ::testing::AllOf(::testing::Ge(framesIn(45)), ::testing::Le(framesIn(90))));
        } else {
            EXPECT_NEAR(audio.loudness(Audio::Measure::LoudestMoment), -24, 8);
        }
        if (name.ends_with("_loop") || name == "snd_garden_plant_take_care")
            expectSeamless(audio);
        else
            expectSilentEnds(audio);
    }
}

// The game skips a character that its font lacks, and says nothing.
TEST(ShippedFonts, HaveEveryCharacterOfTheStringTablesAndKerning) {
    std::set<char32_t> used;
    for (const auto& file : shipped("Localization", ".json")) {
        for (const Json& value : Json::parse(readSource(file)).flatten()) {
            const auto characters = text::toCodePoints(value.is_string() ? value.get<std::string>() : "");
            used.insert(characters.begin(), characters.end());
        }
    }
    used.erase(U'\n');
    ASSERT_TRUE(used.contains(U'ç'));

    for (const auto& file : shipped("", ".fnt")) {
        const std::string font = readSource(file);
        for (const char32_t character : used)
            EXPECT_TRUE(text::contains(font, "char id=" + std::to_string(character) + " "))
                << file << " lacks " << text::fromCodePoints({&character, 1});
        EXPECT_TRUE(text::contains(font, "kerning first=65 second=86 amount=-"))
            << file << " doesn't kern AV";
    }
}

TEST(ShippedTexts, TurnEveryEnglishApostropheAsTheStoryDoes) {
    std::vector<fs::path> files = shipped("pages/en", ".html");
    const std::size_t pages = files.size();
    for (const auto& file : shipped("", ".json"))
        if (file.filename() == "Strings.json" && file.parent_path().filename() == "en")
            files.push_back(file);
    ASSERT_EQ(files.size() - pages, 2U) << "the game's string table and the library's";
    const std::regex straight("[A-Za-z]'[A-Za-z]");
    for (const auto& file : files) {
        const std::string words = readSource(file);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(words, found, straight)) << file << " writes " << found.str();
    }
}

} // namespace
} // namespace mw::tools
