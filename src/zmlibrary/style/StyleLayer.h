#pragma once

#include "zmlibrary/style/StyleServices.h"

namespace mw::zm {

/// Owns the services for drawing from styles.
class StyleLayer {
public:
    explicit StyleLayer(const StageServices& stage) : services_{stage} {}

    [[nodiscard]] const StyleServices& services() const { return services_; }

private:
    StyleServices services_;
};

} // namespace mw::zm
