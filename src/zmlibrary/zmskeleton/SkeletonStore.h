#pragma once

#include <map>
#include <memory>
#include <string>

namespace mw {
class Files;
struct SkeletonData;
} // namespace mw

namespace mw::zm {

/// Reads each skeleton file once for all the skeletons that use it at a time.
class SkeletonStore {
public:
    /// Files are written at four times base size.
    static constexpr double kScale = 0.25;

    explicit SkeletonStore(const Files& files) : files_(files) {}

    /// A file that is missing or malformed is an error that names it.
    [[nodiscard]] std::shared_ptr<const SkeletonData> load(const std::string& path);
    /// Keeps a file's data even while no skeleton uses it.
    void preloadJson(const std::string& path);

private:
    const Files& files_;
    std::map<std::string, std::weak_ptr<const SkeletonData>> cache_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> preloaded_;
};

} // namespace mw::zm
