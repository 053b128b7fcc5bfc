#pragma once

#include "base/Signal.h"
#include "game/Equipment/Equipment.h"

#include <optional>
#include <vector>

namespace mw::zm {
class Database;
struct StorageServices;
} // namespace mw::zm

namespace mw::game {

/// The shipped catalogue of everything that can be worn.
class EquipmentManager {
public:
    static constexpr std::string_view kDataFile = "equipmentData.sqlite";

    /// What is absent matches everything.
    struct Params {
        std::optional<std::string> name{};
        std::optional<std::string> slot{};
    };

    explicit EquipmentManager(const zm::StorageServices& services);

    [[nodiscard]] std::optional<Equipment> getEquipmentById(int equipmentId) const;
    /// The match with the lowest id.
    [[nodiscard]] std::optional<Equipment> getEquipmentByParams(const Params& params) const;
    /// The avatar elements that an equipment inserts, in order.
    [[nodiscard]] std::vector<int> getElements(int equipmentId) const;

private:
    zm::Database& data_;
    Subscription suspension_;
};

} // namespace mw::game
