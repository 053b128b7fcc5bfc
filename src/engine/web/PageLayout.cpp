/*
 * Turns HTML into scene nodes with litehtml, which parses and lays out the page while the Document
 * here answers its callbacks. Constructing a Document parses the page and lays it out to the
 * window's width, asking back for fonts, word widths, style sheets and picture sizes. paint() then
 * has litehtml draw, and the draw callbacks add words, pictures and rectangles to the target
 * group. Measuring and drawing share one cache of word textures, so they agree on sizes.
 * nestsTooDeeply() needs no layout and belongs before the constructor, where deep nesting is paid
 * for.
 */
#include "engine/web/PageLayout.h"

#include "base/Text.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"

#include <litehtml/litehtml.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace mw {
namespace {

namespace html = litehtml;

/// What a page looks like before it says anything itself.
constexpr const char* kBrowserStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, br, pre, blockquote, center, form,
    address, article, aside, figure, footer, header, main, nav, section { display: block }
    html { width: 100%; height: 100%; position: relative }
    head, link, meta, script, style, template, title { display: none }
    body { margin: 8px }
    p, ul, ol, dl, pre { margin: 1em 0 }
    blockquote, figure { margin: 1em 2em }
    ul, ol { padding-left: 1.6em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    h1, h2, h3, h4, h5, h6 { margin: .7em 0 }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h3 { font-size: 1.17em }
    small { font-size: .83em }
    center, th { text-align: center }
    pre { white-space: pre }
    hr { margin: .5em 0; border-top: 1px solid gray }
    a[href] { color: #1a4fd6 }
    a[href], u { text-decoration: underline }
    img { display: inline-block }
    table { display: table; border-spacing: 2px }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

constexpr int kDefaultFontSize = 15;
constexpr int kLargestFontSize = 200;
// There are two weights to choose from: 500 is drawn with the regular font, 600 and above with the
// bold one.
constexpr int kLightestBoldWeight = 600;
// The part of a line's height below the baseline. A height of 18 gives a descent of 3.6, rounded
// to 4, and leaves 14 for the ascent.
constexpr double kDescentShare = 0.2;
/// A page is cut off here, which bounds the nodes that a hostile one can make.
constexpr int kTallestPage = 30'000;
/// Each level costs the parser a walk up through those above it, and the layout a level of recursion.
constexpr std::size_t kDeepestNesting = 512;

/// Elements that never hold others, that close their own kind, or that there is only one of.
const std::set<std::string, std::less<>> kUnnested{
    "area", "base",  "br",     "col",    "embed",    "hr",    "img",   "input", "link",
    "meta", "param", "source", "track",  "wbr",      "p",     "li",    "dt",    "dd",
    "tr",   "td",    "th",     "option", "optgroup", "thead", "tbody", "tfoot", "colgroup",
    "rb",   "rt",    "rtc",    "rp",     "html",     "head",  "body"};
/// Elements whose text is not markup.
const std::set<std::string, std::less<>> kRawText{"script", "style", "textarea", "title", "xmp"};

Color colorOf(const html::web_color& color) {
    return Color::bytes(color.red, color.green, color.blue, color.alpha);
}

Bounds boundsOf(const html::position& box) {
    return {1.0 * box.left(), 1.0 * box.top(), 1.0 * box.right(), 1.0 * box.bottom()};
}

// A font that litehtml asked for, with a texture for each word typeset in it so far.
struct Font {
    SystemTextStyle style;
    bool underlined = false;
    std::map<std::string, TexturePtr, std::less<>> words;
};

/// Words that follow each other on a line, which read as one text.
class TextRun final : public Group {
public:
    // Exact comparison works because litehtml's boxes have whole coordinates. After a word that
    // ended at 40, one that begins at 40 with the same top goes on; a gap or another top starts a
    // new run.
    [[nodiscard]] bool goesOnAt(const Bounds& word) const {
        return word.xMin == end_.x && word.yMin == end_.y;
    }
    void append(std::string_view word, const Bounds& place) {
        text_ += word;
        end_ = {place.xMax, place.yMin};
    }
    [[nodiscard]] std::string_view shownText() const override { return text::trimmed(text_); }

private:
    std::string text_;
    // The top right corner of the last word, where the next one must begin to belong to this run.
    Vec2 end_;
};

} // namespace

class PageLayout::Document final : html::document_container {
public:
    Document(Fonts& fonts, const std::string& source, Url address, Size window, Sources sources)
        : fonts_(fonts), base_(std::move(address)), window_(window), sources_(std::move(sources)) {
        // The style sheet has to be in the context before the document is created with it.
        // Creating and rendering both call back into this object, so the members that the
        // callbacks use must be initialized before this body runs.
        context_.load_master_stylesheet(kBrowserStyle);
        page_ = html::document::createFromUTF8(source.c_str(), this, &context_);
        page_->render(static_cast<int>(window.width));
    }
    virtual ~Document() = default;

    // Cut at the same limit as the clip in paint(), so that the height does not promise more than
    // is drawn.
    [[nodiscard]] int height() const { return std::min(page_->height(), kTallestPage); }

    std::optional<Color> paint(Group& target) {
        target_ = &target;
        // The run of an earlier paint belongs to that paint's group and may be gone by now.
        run_ = nullptr;
        // The clip is as tall as a page may be, not as the window, because everything is painted
        // at once and scrolled afterwards.
        const html::position whole(0, 0, static_cast<int>(window_.width), kTallestPage);
        page_->draw(0, 0, 0, &whole);
        return backdrop_;
    }

    [[nodiscard]] std::optional<Url> linkAt(int x, int y) const {
        const html::element::ptr root = page_->root();
        // Starts at the innermost element under the point and climbs to the nearest one with an
        // href, so a tap on bold text inside a link still finds the link.
        for (auto element = root ? root->get_element_by_point(x, y, x, y) : nullptr; element;
             element = element->parent())
            if (const char* const link = element->get_attr("href"))
                return base_.resolve(link);
        return std::nullopt;
    }

private:
    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Only weight, size and underline count; the family and the italic style are ignored. The
        // clamp keeps a page from asking for empty or enormous textures.
        fontsInUse_.push_back(
            {.style = {.font = std::string(weight >= kLightestBoldWeight ? kSystemFontBold : kSystemFont),
                       .fontSize = 1.0 * std::clamp(size, 1, kLargestFontSize)},
             .underlined = (decoration & html::font_decoration_underline) != 0});
        // Taken after the push, so the first font is number 1.
        const html::uint_ptr font = fontsInUse_.size();
        // A blank stands in for every word of the font. Taking the ascent as the remainder keeps
        // ascent and descent adding up to the height in spite of rounding.
        metrics->height = html::round_d(typeset(" ", font)->size().height);
        metrics->descent = html::round_d(metrics->height * kDescentShare);
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = size / 2;
        return font;
    }

    /// Fonts count from 1.
    const TexturePtr& typeset(const std::string& word, html::uint_ptr font) {
        // Number 0 would wrap round to a huge index, which at() answers with an exception.
        Font& used = fontsInUse_.at(font - 1);
        TexturePtr& texture = used.words[word];
        if (!texture)
            texture = fonts_.typeset(word, used.style);
        return texture;
    }

    int text_width(const char* word, html::uint_ptr font) override {
        // Measures the very texture that draw_text() will show. Rounding to whole units is what
        // lets goesOnAt() compare edges exactly.
        return html::round_d(typeset(word, font)->size().width);
    }

    void draw_text(html::uint_ptr, const char* word, html::uint_ptr font, html::web_color color,
                   const html::position& position) override {
        const Bounds place = boundsOf(position);
        // The run is a node of the target, so a new one is added only when the word does not
        // follow the last.
        if (!run_ || !run_->goesOnAt(place))
            run_ = target_->add<TextRun>().get();
        run_->append(word, place);
        // A blank gets no image but has been appended all the same: it moves the run's end along,
        // without which the next word would not join up and shownText() would lose its spaces.
        if (!text::trimmed(word).empty()) {
            const auto ink = run_->add<Image>(typeset(word, font));
            ink->setAnchor(0, 0);
            ink->setPosition(place.topLeft());
            ink->setFillColor(colorOf(color));
        }
        // Drawn for blanks too, so the line under a link of several words has no gaps.
        if (fontsInUse_.at(font - 1).underlined)
            run_->add<Rect>(Bounds{place.xMin, place.yMax - 1, place.xMax, place.yMax})
                ->setFillColor(colorOf(color));
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        // A corner radius of half the width rounds the box into a disc: 3 for a marker 6 wide.
        fill(boundsOf(marker.pos), marker.color, marker.pos.width / 2.0);
    }

    void get_image_size(const char* source, const char* base, html::size& size) override {
        // A picture that has not arrived takes no room. It gets its size when the page is laid out
        // afresh with the picture at hand.
        const TexturePtr picture = sources_.picture(addressOf(source, base));
        size.width = picture ? html::round_d(picture->size().width) : 0;
        size.height = picture ? html::round_d(picture->size().height) : 0;
    }

    /// Pictures come this way too. A background picture is drawn once, not tiled.
    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        // The root's colour is handed to the caller instead of painted, since it has to fill the
        // whole view and not just the page's box. A transparent root leaves the backdrop empty.
        // Other boxes use their top left radius for all four corners.
        if (!paint.is_root)
            fill(boundsOf(paint.clip_box), paint.color, paint.border_radius.top_left_x);
        else if (paint.color.alpha > 0)
            backdrop_ = colorOf(paint.color);
        if (paint.image.empty())
            return;
        if (const TexturePtr picture = sources_.picture(addressOf(paint.image, paint.baseurl.c_str()))) {
            const Bounds place = boundsOf(
                {paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
            // Stretched to the size that the layout worked out and placed by its centre, unlike
            // words, which are placed by their top left corner.
            target_->add<Image>(picture, place.size())->setPosition(place.center());
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& position,
                      bool) override {
        const auto [left, top, right, bottom] = boundsOf(position);
        // Edges lie inside the box: with a right edge at 100 and a border 2 wide, the strip runs
        // from 98 to 100. The side strips take the full height and so overlap the others at the
        // corners.
        const std::pair<const html::border&, Bounds> edges[] = {
            {borders.top, {left, top, right, top + borders.top.width}},
            {borders.bottom, {left, bottom - borders.bottom.width, right, bottom}},
            {borders.left, {left, top, left + borders.left.width, bottom}},
            {borders.right, {right - borders.right.width, top, right, bottom}}};
        // The styles none and hidden come first in litehtml's enumeration, so the comparison skips
        // both. All others are drawn solid.
        for (const auto& [border, area] : edges)
            if (border.width > 0 && border.style > html::border_style_hidden)
                fill(area, border.color);
    }

    void fill(const Bounds& area, const html::web_color& color, double cornerRadius = 0) {
        // Most elements have no background; leaving out transparent areas saves a node for each.
        if (color.alpha > 0)
            target_->add<Rect>(area, cornerRadius)->setFillColor(colorOf(color));
    }

    [[nodiscard]] Url addressOf(std::string_view link, const char* base) const {
        // A link in a style sheet counts from that sheet, not from the page. With the page at
        // /a/page.html and the base css/site.css, bg.png leads to /a/css/bg.png.
        return (base && *base ? base_.resolve(base) : base_).resolve(link);
    }

    void import_css(std::string& styles, const std::string& link, std::string& base) override {
        const Url address = addressOf(link, base.c_str());
        // A sheet that imports itself would never end.
        if (!imported_.insert(address.text()).second)
            return;
        styles = sources_.stylesheet(address);
        // Hands the sheet's own address back, so that links within it are resolved against the
        // sheet.
        base = address.text();
    }

    // Replaces the base for whatever is resolved later, links found by linkAt() included. A null
    // counts as an empty reference.
    void set_base_url(const char* base) override { base_ = base_.resolve(base ? base : ""); }

    void transform_text(std::string& words, html::text_transform transform) override {
        if (transform == html::text_transform_uppercase)
            words = text::uppered(words);
        else if (transform == html::text_transform_lowercase)
            words = text::lowered(words);
    }

    void get_client_rect(html::position& client) const override {
        client = {0, 0, static_cast<int>(window_.width), static_cast<int>(window_.height)};
    }

    void get_media_features(html::media_features& media) const override {
        // Media queries see the view's size as the device's too, so a page adapts to the area it
        // is shown in and not to the screen.
        media = {};
        media.type = html::media_type_screen;
        media.width = media.device_width = static_cast<int>(window_.width);
        media.height = media.device_height = static_cast<int>(window_.height);
        media.color = 8;
        media.resolution = 96;
    }

    // Multiplies before dividing, as 4 / 3 alone would be 1 in whole numbers: 12 points give 16
    // pixels, 10 give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return kSystemFont.data(); }
    html::element::ptr create_element(const char*, const html::string_map&,
                                      const html::document::ptr&) override {
        // Null lets litehtml create its own element for the tag.
        return nullptr;
    }

    // Of no use to a page that is painted once and touched rather than pointed at.
    void delete_font(html::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

    Fonts& fonts_;
    Url base_;
    Size window_;
    Sources sources_;
    // A deque, because typeset() returns references into its fonts and push_back() must not move
    // them.
    std::deque<Font> fontsInUse_;
    // Addresses of the sheets already imported. It lasts as long as the document, so a new layout
    // imports them again.
    std::set<std::string> imported_;
    html::context context_;
    // Declared after the context and the fonts, so it is destroyed before them.
    html::document::ptr page_;

    // These two do not own their nodes and are meaningful only while paint() runs.
    Group* target_ = nullptr;
    TextRun* run_ = nullptr;
    std::optional<Color> backdrop_;
};

PageLayout::PageLayout(Fonts& fonts, const std::string& html, Url address, Size window, Sources sources)
    : document_(std::make_unique<Document>(fonts, html, std::move(address), window, std::move(sources))) {}

// Defined here because the header knows Document only by name, and unique_ptr needs the whole type
// to delete it.
PageLayout::~PageLayout() = default;

bool PageLayout::nestsTooDeeply(std::string_view html) {
    constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789-";
    // The names below are views into this copy, so it must outlive them unchanged. Lower case
    // makes DIV and div the same element.
    const std::string page = text::lowered(html);
    std::vector<std::string_view> open;
    // A closing tag only counts for an element that is open, as the parser ignores the others.
    std::map<std::string_view, int, std::less<>> opened;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        if (page.compare(at, 4, "<!--") == 0) {
            // A comment that is never closed swallows the rest of the page, so the count ends
            // there.
            at = page.find("-->", at);
            if (at == std::string::npos)
                break;
            continue;
        }
        const bool closing = page.compare(at, 2, "</") == 0;
        const std::size_t start = at + (closing ? 2 : 1);
        // If the name runs to the end of the page, the length becomes huge and substr() cuts it to
        // what is left.
        const std::string_view name =
            std::string_view(page).substr(start, page.find_first_not_of(kNameCharacters, start) - start);
        // Digits and the hyphen sort before 'a', so only names that begin with a letter pass. A
        // '<' before a space or '!' gives an empty name.
        if (name.empty() || name.front() < 'a' || kUnnested.contains(name))
            continue;
        if (closing) {
            if (opened[name] == 0)
                continue;
            // Closing an outer element also closes what was left open inside it: with div, b and i
            // open, a closing div pops i, b and then div. The count above zero guarantees that the
            // name is found before the stack runs empty.
            for (; open.back() != name; open.pop_back())
                --opened[open.back()];
            --opened[name];
            open.pop_back();
        } else if (kRawText.contains(name)) {
            // Lands on the closing tag, and the search goes on behind its '<'. So neither tag is
            // counted, nor any '<' in the text between.
            at = page.find(std::string("</").append(name), start);
            if (at == std::string::npos)
                break;
        } else {
            open.push_back(name);
            ++opened[name];
            // 512 open elements still pass; the next one settles the answer without reading on.
            if (open.size() > kDeepestNesting)
                return true;
        }
    }
    return false;
}

double PageLayout::height() const {
    return document_->height();
}

std::optional<Color> PageLayout::paint(Group& target) {
    return document_->paint(target);
}

std::optional<Url> PageLayout::linkAt(Vec2 point) const {
    // Drops the fraction, as litehtml finds elements by whole pixels.
    return document_->linkAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

} // namespace mw
