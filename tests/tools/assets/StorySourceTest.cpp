#include "assets/story/StorySource.h"

#include "support/base/Folders.h"

#include <gmock/gmock.h>

namespace mw::tools {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;
using Columns = std::map<std::string, std::string>;

const std::string kOpening = "counter 4 trust # a note\n"
                             "cast 7 Rose\n"
                             "place left x=-85\n"
                             "entry 12 season=2 group=3\n";

std::vector<StoryRow> read(const std::string& source) {
    const test::ScratchFolder folder;
    folder.write("day.story", kOpening + source);
    return readStory({folder.path() / "day.story"});
}

Columns rowWithId(const std::vector<StoryRow>& rows, const std::string& id) {
    const auto row =
        std::ranges::find_if(rows, [&](const StoryRow& each) { return each.columns.at("id") == id; });
    return row == rows.end() ? Columns() : row->columns;
}

TEST(StorySource, TurnsNamesIntoIdsAndDirectionsIntoTokensOfBothLanguages) {
    const auto rows = read("option 40 entry=12 order=1 when=trust:ge:5 raises=trust\n"
                           "title: Go // Ir\n"
                           "@scene Garden\n"
                           "en: Room #1: <<trust|gt_0=yes>>\n"
                           "pt: Sala 1\n\n"
                           "@left Rose serious\n"
                           "en: Two\n"
                           "pt: Dois\n");
    const std::string scene = "{background:style=Garden}";
    const std::string rose = "{character:slotId=7|backgroundSlot=left|x=-85|animations=face_serious}";

    EXPECT_THAT(rowWithId(rows, "40"), IsSupersetOf(Columns{{"flag_id", "4"},
                                                            {"flag_operator", "ge"},
                                                            {"flag_value", "5"},
                                                            {"sets_flag_id", "4"},
                                                            {"sets_flag_value", "1"}}));
    EXPECT_EQ(rowWithId(rows, "Season2Option40Title")["pt"], "Ir");
    EXPECT_EQ(rowWithId(rows, "Season2Option40Text")["en"],
              scene + "Room #1: <<id=4|gt_0=yes>>" + rose + "\n\nTwo");
    EXPECT_EQ(rowWithId(rows, "Season2Option40Text")["pt"], scene + "Sala 1" + rose + "\n\nDois");
}

TEST(StorySource, NamesTheLineOfAMistake) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"en: One\nen: Two", "6: expected 'pt:'"},
        {"en: One\noption 1", "6: the paragraph above lacks its 'pt:'"},
        {"title: Only English", "5: expected ' // '"},
        {"en: <<trsut|gt_0=x>>", "5: there is no flag 'trsut'"},
        {"@left Rosa", "5: there is no character 'Rosa'"},
        {"option 1 nxt=2", "5: there is no setting 'nxt'"},
        {"option 1 sets=trust:1 raises=trust", "5: an option can change only one flag"},
        {"a paragraph without its language", "5: a line can't begin with 'a'"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { read(mistake.first); },
                    ThrowsMessage<SourceError>(HasSubstr("day.story:" + mistake.second)));
}

} // namespace
} // namespace mw::tools
