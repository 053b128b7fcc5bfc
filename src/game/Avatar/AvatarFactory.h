#pragma once

#include "base/Signal.h"

#include <memory>
#include <string_view>
#include <vector>

namespace mw::zm {
class Database;
struct SkeletonServices;
} // namespace mw::zm

namespace mw::game {

class AvatarElement;
class AvatarImage;
struct ElementRow;

/// Builds element trees from the shipped avatar database.
class AvatarFactory {
public:
    static constexpr std::string_view kDataFile = "avatarData.sqlite";

    explicit AvatarFactory(const zm::SkeletonServices& services);

    /// A new element with its whole subtree. A row that is missing or malformed is an error.
    [[nodiscard]] std::shared_ptr<AvatarElement> buildElement(int elementId) const;

    [[nodiscard]] const zm::SkeletonServices& services() const { return services_; }

private:
    [[nodiscard]] std::shared_ptr<AvatarElement>
    buildTree(int elementId, std::vector<std::weak_ptr<AvatarImage>>& images) const;
    [[nodiscard]] std::shared_ptr<AvatarElement> construct(const ElementRow& element) const;

    const zm::SkeletonServices& services_;
    zm::Database& data_;
    Subscription suspension_;
};

} // namespace mw::game
