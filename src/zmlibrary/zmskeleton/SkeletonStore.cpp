/*
 * Shares the data of a skeleton file among its users through weak pointers, so that it is freed
 * with the last of them unless preloaded.
 */
#include "zmlibrary/zmskeleton/SkeletonStore.h"

#include "engine/skeleton/SkeletonReader.h"
#include "engine/system/Files.h"

namespace mw::zm {

std::shared_ptr<const SkeletonData> SkeletonStore::load(const std::string& path) {
    if (const auto known = cache_.find(path); known != cache_.end() && !known->second.expired())
        return known->second.lock();
    const auto text = files_.read(path);
    if (!text)
        throw Error(path + ": the skeleton file cannot be read");
    auto data = std::make_shared<const SkeletonData>(*readSkeleton(*text, path, kScale));
    cache_[path] = data;
    return data;
}

void SkeletonStore::preloadJson(const std::string& path) {
    // This strong pointer keeps the entry in cache_ from expiring.
    preloaded_.emplace(path, load(path));
}

} // namespace mw::zm
