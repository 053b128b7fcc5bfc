/*
 * Adds the store of skeletons to the services of the style layer and hands both on as one.
 */
#pragma once

#include "zmlibrary/style/StyleServices.h"
#include "zmlibrary/zmskeleton/SkeletonStore.h"

namespace mw::zm {

struct SkeletonServices : StyleServices {
    SkeletonStore& skeletons;
};

/// Owns what skeletons share.
class SkeletonLayer {
public:
    explicit SkeletonLayer(const StyleServices& below)
        : skeletons_(below.engine.files()), services_{below, skeletons_} {}
    SkeletonLayer(const SkeletonLayer&) = delete;
    SkeletonLayer& operator=(const SkeletonLayer&) = delete;

    [[nodiscard]] const SkeletonServices& services() const { return services_; }

private:
    // Has to come before services_, which holds a reference to it; a copied layer would still
    // refer to its original's store.
    SkeletonStore skeletons_;
    SkeletonServices services_;
};

} // namespace mw::zm
