/// A scrolling list whose pages exist only while they are near the view. A model says where each page goes
/// and builds it; a controller reads touches and moves the content. Indices count from 0 throughout.
///
///     list_ = gameObject_insert(add<ScrollPages<LineMosaicScroll>>(
///         services, services.audio, LineMosaic::Config{.scrollableCoord = Axis::Y, .maxLimitedSize = 300,
///         .maxScrollableSize = 400}, LineMosaicScroll::Config{.scrollSize = 400}));
///     list_->model().insertBuilder({.scrollSize = {300, 70}, .build = [this] { return newCell(); }});
#pragma once

#include "zmlibrary/controls/scroll/LineMosaic.h"

namespace mw::zm {

class ZMAudio;

/// Its origin is the corner where the list begins. Starting it builds the pages that are in view.
template <class Controller, class Model = LineMosaic>
class ScrollPages : public ScrollPagesCore {
public:
    ScrollPages(const CoreServices& core, ZMAudio& audio, typename Model::Config modelConfig,
                typename Controller::Config controllerConfig, Options options = {})
        : ScrollPagesCore(core, std::move(options)), model_(*this, std::move(modelConfig)),
          controller_(core, audio, *this, model_, std::move(controllerConfig)) {
        gameObject_insert(controller_);
    }

    [[nodiscard]] Model& model() { return model_; }
    [[nodiscard]] const Model& model() const { return model_; }
    [[nodiscard]] Controller& controller() { return controller_; }
    [[nodiscard]] const Controller& controller() const { return controller_; }

private:
    Model model_;
    Controller controller_;
};

} // namespace mw::zm
