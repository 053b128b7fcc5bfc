/*
 * Draws the text as word-wrapped lines and edits it in a native field. A touch opens the field;
 * another touch, a submission or a line break closes it through removeEditableTextField, which
 * reports the text.
 */
#include "zmlibrary/controls/editing/ZMTextBox.h"

#include "base/Text.h"
#include "engine/scene/Shapes.h"
#include "zmlibrary/style/text/Text.h"

namespace mw::zm {
namespace {

/// Where the first line begins, in font sizes.
constexpr double kFirstLineTop = -0.7;
constexpr std::string_view kSpaces = " \t\r\v\f";
/// What stays at the end of a line with the word before it.
constexpr std::string_view kSpacesAndHyphens = " \t\r\v\f-";

} // namespace

ZMTextBox::ZMTextBox(const StyleServices& services, Params params)
    : EditableText(services, std::move(params.editable)), onStartEditing_(std::move(params.onStartEditing)),
      onSubmit_(std::move(params.onSubmitCallback)) {
    touchArea().setHitTestable(true);
    // Called here because the base constructor can't reach this class's drawText.
    updateText();
}

std::shared_ptr<Group> ZMTextBox::drawText(const std::string& shown) const {
    const EditableTextParams& look = params();
    auto area = std::make_shared<Group>();
    area->add<Rect>(Size{look.width, 2 * look.size})->setFillColor(look.backgroundColor);

    double top = kFirstLineTop * look.size;
    for (const std::string_view paragraph : text::split(shown, '\n')) {
        // Empty paragraphs take no height: "a\n\nb" is drawn as two lines.
        if (paragraph.empty())
            continue;
        for (const std::string& words : wrap(paragraph)) {
            const auto line = area->insert(newText(words, look.width));
            line->setAnchor(0.5, 0);
            line->setY(top);
            top += line->height();
        }
    }
    return area;
}

std::vector<std::string> ZMTextBox::wrap(std::string_view paragraph) const {
    std::vector<std::string> lines(1);
    for (std::size_t begin = paragraph.find_first_not_of(kSpaces); begin != paragraph.npos;) {
        // A word runs up to the start of the next one and takes spaces and free-standing hyphens
        // along: "one - two" splits into "one - " and "two". After the last word the end is npos,
        // which stops the loop.
        const std::size_t end =
            paragraph.find_first_not_of(kSpacesAndHyphens, paragraph.find_first_of(kSpaces, begin));
        const std::string word(paragraph.substr(begin, end - begin));
        // Width 0 measures the line unwrapped. An empty line takes any word, so one that is too
        // wide gets a line to itself.
        if (lines.back().empty() || newText(lines.back() + word, 0)->width() <= params().width)
            lines.back() += word;
        else
            lines.push_back(word);
        begin = end;
    }
    return lines;
}

void ZMTextBox::onTouchBegan() {
    if (isEditing())
        return removeEditableTextField();
    if (onStartEditing_)
        onStartEditing_();
    addEditableTextField();
    // Set only if a field did open. Otherwise the box would hold the touch focus, and
    // removeEditableTextField, which needs a field, could not give it back.
    setEditing(nativeTextField() != nullptr);
}

void ZMTextBox::addEditableTextField() {
    TextInput::Options options = nativeOptions();
    options.multiline = !options.isSecure;
    openNativeField(std::move(options));
}

void ZMTextBox::removeEditableTextField() {
    if (!nativeTextField())
        return;
    setEditing(false);
    // Closed before the report, so the callback meets a box that is no longer being edited.
    closeNativeField();
    if (onSubmit_)
        onSubmit_(*this, text());
}

} // namespace mw::zm
