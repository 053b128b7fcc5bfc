/*
 * Turns the book's JSON into plain structs from the top down: the book reads its sections, a
 * section its chapters, a chapter its texts and pictures. Each reader works on a cursor that knows
 * its place in the file, so a fault can be reported with that place. The first fault ends the
 * load, so a caller gets a complete book or none.
 */
#include "game/Models/MagicBook/ContentMagicBookData.h"

#include "base/JsonCursor.h"
#include "engine/system/Files.h"

namespace mw::game {
namespace {

// Keeps the rule that no list of the book is empty, and blames the list itself rather than
// whatever would later ask for its first item.
std::vector<JsonCursor> someItems(const JsonCursor& list) {
    std::vector<JsonCursor> items = list.items();
    if (items.empty())
        list.fail("the list is empty");
    return items;
}

LayoutConfig readLayoutConfig(const JsonCursor& record) {
    // The style names come from a default-built struct, so that they are written in one place
    // only.
    const LayoutConfig defaults;
    LayoutConfig config{.title = record["title"].textOr({}),
                        .subtitle = record["subtitle"].textOr({}),
                        .titleStyle = record["titleStyle"].textOr(defaults.titleStyle),
                        .textStyle = record["textStyle"].textOr(defaults.textStyle),
                        .image = record["image"].textOr({}),
                        .descriptionTitle = record["descriptionTitle"].textOr({}),
                        .descriptionText = record["descriptionText"].textOr({}),
                        .bigImageBackground = record["bigImageBackground"].textOr({}),
                        .animation = record["animation"].textOr({}),
                        .smallImage = record["smallImage"].textOr({}),
                        .smallText = record["smallText"].textOr({})};
    // One text makes one page: three texts give a pageCount of 3.
    for (const JsonCursor& text : someItems(record["textsByPage"]))
        config.textsByPage.push_back(text.text());
    return config;
}

ChapterConfig readChapter(const JsonCursor& record, PageLayout layout) {
    // Without this a misspelt lock would pass for an absent one and leave the chapter open.
    record.allowOnly({"key", "lockedByText", "lockedByTrivia", "background", "layoutConfig"});
    ChapterConfig chapter{.key = record["key"].text(),
                          .lockedByText = record["lockedByText"].flagOr(false),
                          .layout = layout,
                          .layoutConfig = readLayoutConfig(record["layoutConfig"])};
    // The fallback is the value that the struct's own initialiser has just set.
    chapter.background = record["background"].textOr(chapter.background);
    // Absent leaves the optional empty, which is not the same as riddle 0.
    if (const JsonCursor riddle = record["lockedByTrivia"])
        chapter.lockedByTrivia = static_cast<int>(riddle.number());
    return chapter;
}

SectionConfig readSection(const JsonCursor& record) {
    // The choice is a position in this list, cast to the enum: "TwoImages" is 1. The names must
    // therefore stay in the order of PageLayout.
    const auto layout = static_cast<PageLayout>(
        record["layout"].choice({"Basic", "TwoImages", "ImageWithDescription", "LongImage", "Image"}));
    SectionConfig section{.button = record["button"].text(), .title = record["title"].text()};
    for (const JsonCursor& chapter : someItems(record["chapters"]))
        section.chapters.push_back(readChapter(chapter, layout));
    return section;
}

ContentMagicBookData readBook(const JsonCursor& file) {
    ContentMagicBookData book{.saveKey = file["saveKey"].text()};
    for (const JsonCursor& section : someItems(file["sectionConfigs"]))
        book.sectionConfigs.push_back(readSection(section));
    return book;
}

} // namespace

ContentMagicBookData ContentMagicBookData::load(const Files& files) {
    const std::string name(kFileName);
    const auto text = files.read(name);
    if (!text)
        throw Error(name + ": the book cannot be read");
    return *readJsonText<ContentMagicBookData>(*text, name, readBook);
}

} // namespace mw::game
