/// How a factory is told which style to use. A style is a struct that names its `kCategory`.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace mw::zm {

/// A number or a text.
struct StyleId {
    StyleId(int number) : text(std::to_string(number)) {}
    StyleId(const char* name) : text('"' + std::string(name) + '"') {}

    /// As messages show it.
    std::string text;
};

/// Styles by category and id. One that is given to the module loader can be named by its path.
class StyleSheet {
public:
    template <class Style>
    void add(const StyleId& id, Style style) {
        categories_[std::string(Style::kCategory)][id.text] = std::move(style);
    }

    /// Makes an empty category, where there is none yet.
    void addCategory(std::string_view category) { categories_[std::string(category)]; }
    [[nodiscard]] bool hasCategory(std::string_view category) const { return categories_.contains(category); }

    /// Null when there is none.
    template <class Style>
    [[nodiscard]] const Style* find(const StyleId& id) const {
        return std::any_cast<Style>(lookUp(Style::kCategory, id));
    }

private:
    [[nodiscard]] const std::any* lookUp(std::string_view category, const StyleId& id) const;

    std::map<std::string, std::map<std::string, std::any>, std::less<>> categories_;
};

/// The default stylesheet, a given one, or the one at a module path.
using StyleSheetRef = std::variant<std::monostate, std::shared_ptr<const StyleSheet>, std::string>;

/// The style itself, a builder that makes it anew for every use, or an id in a stylesheet; at first the id 1.
template <class Style>
class StyleRef {
public:
    StyleRef() = default;
    StyleRef(Style style) : source_(Builder([style = std::move(style)] { return style; })) {}
    template <std::invocable Build>
    StyleRef(Build build) : source_(Builder(std::move(build))) {}
    StyleRef(int id) : source_(StyleId(id)) {}
    StyleRef(const char* id) : source_(StyleId(id)) {}

    /// Null when the style needs no stylesheet; `build` then gives it.
    [[nodiscard]] const StyleId* id() const { return std::get_if<StyleId>(&source_); }
    [[nodiscard]] Style build() const { return std::get<Builder>(source_)(); }

private:
    using Builder = std::function<Style()>;
    std::variant<StyleId, Builder> source_{StyleId(1)};
};

} // namespace mw::zm
