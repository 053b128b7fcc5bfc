/// The record of the saves that were set aside or lost and that the player has not yet been told of.
#pragma once

#include "engine/system/Files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mw {
class Diagnostics;
}

namespace mw::zm {

struct SaveTrouble;

/// Kept, synced, in the documents folder from before a save is renamed until the player is told, so that no
/// kill, closed window or power cut in between keeps what was set aside from the player.
class UntoldRecord {
public:
    static constexpr std::string_view kFile = "untoldSetAside.json";
    /// An entry names a save and its copy in under a hundred bytes, and the saves are a dozen files: were
    /// every one set aside at each of fifty starts with the notice never dismissed, the record would still be
    /// less than this. A larger one is damage, judged before it is read, so that a crafted one can't hold up
    /// the start or fill the memory.
    static constexpr std::uintmax_t kLargest = 64 << 10;

    UntoldRecord(Files& files, Diagnostics& diagnostics);
    ~UntoldRecord();

    /// What an earlier run left untold, less the copies that are no longer there. None for a record that
    /// can't be read or is larger than a record can be, which is damage: set it aside, then call
    /// fromCopies().
    [[nodiscard]] std::optional<std::vector<SaveTrouble>> read();
    /// For a record that can't be read, once it is set aside as `keptAs`: takes it, and every copy in the
    /// folder that it may have named, as untold, and records them.
    [[nodiscard]] const std::vector<SaveTrouble>& fromCopies(const std::optional<std::string>& keptAs);

    /// Records one more trouble as untold; false when the record can't be written, and then it stands in this
    /// run's record only, until takeBack() or the next write.
    [[nodiscard]] bool add(const SaveTrouble& trouble);
    /// Forgets the last one added, whose save was never set aside after all.
    void takeBack();
    /// That the player has read of all of it. The record is removed, or, should that fail, told once more.
    void told();

private:
    /// Keeps the record as `untold_` holds it, synced; false when it can't.
    [[nodiscard]] bool write();

    Files& files_;
    Diagnostics& diagnostics_;
    std::vector<SaveTrouble> untold_;
    /// Whether there may be a record to remove once all is told.
    bool recorded_ = false;
};

} // namespace mw::zm
