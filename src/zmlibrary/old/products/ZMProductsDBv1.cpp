#include "zmlibrary/old/products/ZMProductsDBv1.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

void ZMProductsDBv1::provide(const StorageServices& services) {
    services.modules.provide<ZMProductsDBv1>(
        kModulePath, [&services] { return std::make_shared<ZMProductsDBv1>(services); });
}

} // namespace mw::zm
