/*
 * Finds a style by category, then by id, creating neither; a miss at either step gives null.
 */
#include "zmlibrary/style/StyleSheet.h"

namespace mw::zm {

const std::any* StyleSheet::lookUp(std::string_view category, const StyleId& id) const {
    const auto styles = categories_.find(category);
    if (styles == categories_.end())
        return nullptr;
    const auto style = styles->second.find(id.text);
    return style == styles->second.end() ? nullptr : &style->second;
}

} // namespace mw::zm
