/*
 * Runs jobs in parallel and puts their files into the resources folder, redoing only what has
 * changed. A ledger in that folder remembers each job's digest and files. update() leaves a job
 * alone when the digest matches and the files are there; otherwise it takes the result from an
 * entry named by the digest, or makes it there first, and installs it. When the jobs are done,
 * build() reports clashes, removes files that no record claims any more and writes the new ledger.
 */
#include "assets/pipeline/Builder.h"

#include "assets/pipeline/Parallel.h"
#include "base/Json.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

namespace mw::tools {
namespace {

constexpr auto kLedgerFile = ".ledger.json";
constexpr auto kScratchFolder = ".scratch";

/// What a job last put into the resources.
struct Record {
    std::string digest;
    std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, digest, files)

using Ledger = std::map<std::string, Record>;

/// A missing or damaged file only means that the work is done again.
template <typename Value>
std::optional<Value> tryLoad(const fs::path& file) {
    try {
        return Json::parse(readSource(file)).get<Value>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Keeps other builds out of a folder for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        // The lock belongs to this opening of the folder, so threads of one build that open the
        // same folder keep each other out just as other processes do.
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0) {
            throw std::system_error(errno, std::generic_category(), folder.string());
        }
        ::flock(descriptor_, LOCK_EX);
    }
    // Closing the descriptor releases the lock.
    ~FolderLock() { ::close(descriptor_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

bool holdsAll(const fs::path& folder, const Record& record) {
    return std::ranges::all_of(record.files, [&](const auto& file) { return fs::exists(folder / file); });
}

Record make(const Job& job, const std::string& digest, const fs::path& folder) {
    // Leftovers of an interrupted run would otherwise be listed as this job's files.
    fs::remove_all(folder);
    Output output(folder);
    job.make(output);

    Record record{.digest = digest, .files = {}};
    for (const auto& file : filesBelow(folder)) {
        record.files.push_back(file.lexically_relative(folder).string());
    }
    return record;
}

/// Each file appears whole or not at all, since the game may be running from the folder.
void install(const Record& record, const fs::path& from, const fs::path& resources) {
    for (const auto& file : record.files) {
        // The copy goes into the scratch folder first, because a rename is only atomic within one
        // file system and the cache may lie on another. The digest keeps the names of parallel
        // jobs apart.
        const fs::path partial = resources / kScratchFolder / (record.digest + ".partial");
        fs::copy_file(from / file, partial, fs::copy_options::overwrite_existing);
        fs::create_directories((resources / file).parent_path());
        fs::rename(partial, resources / file);
    }
}

struct Outcome {
    /// The report's counter for the way that the job ended, when it succeeded.
    int BuildReport::*counter = nullptr;
    std::optional<Record> record;
    std::string error;
};

void update(const Job& job, const BuildOptions& options, Outcome& outcome) {
    Digest digest;
    // The name makes jobs with equal inputs differ, so that each has its own entry and partial
    // file.
    digest.add(job.name);
    job.inputs(digest);
    // A matching digest isn't enough: a file deleted from the resources must be installed again.
    if (outcome.record && outcome.record->digest == digest.hex() &&
        holdsAll(options.resources, *outcome.record)) {
        outcome.counter = &BuildReport::unchanged;
        return;
    }

    // The record is written last, so an entry that has one is complete.
    const fs::path entry = options.cache.value_or(options.resources / kScratchFolder) / digest.hex();
    // Another build that shares the cache may be making the same entry; after the wait, its record
    // is found and used.
    const FolderLock lock(entry);
    auto record = tryLoad<Record>(entry / "record.json");
    const bool isCached = record && holdsAll(entry / "files", *record);
    if (!isCached) {
        // If making fails halfway, the entry is left without a record and is made anew next time.
        fs::remove(entry / "record.json");
        record = make(job, digest.hex(), entry / "files");
        writeOutput(entry / "record.json", Json(*record).dump());
    }
    install(*record, entry / "files", options.resources);
    outcome.record = std::move(record);
    outcome.counter = isCached ? &BuildReport::fromCache : &BuildReport::built;
}

void reportClashes(const Ledger& ledger, BuildReport& report) {
    std::map<std::string, std::string> makers;
    for (const auto& [name, record] : ledger) {
        for (const auto& file : record.files) {
            if (const auto [first, isNew] = makers.emplace(file, name); !isNew) {
                report.errors.push_back(fmt::format("{}: made by both {} and {}", file, first->second, name));
            }
        }
    }
}

// Compares by file and not by job, so a file that has passed from one job to another is kept.
void removeLeftovers(const Ledger& before, const Ledger& after, const fs::path& resources) {
    std::set<std::string> wanted;
    for (const auto& [name, record] : after) {
        wanted.insert(record.files.begin(), record.files.end());
    }
    for (const auto& [name, record] : before) {
        for (const auto& file : record.files) {
            if (!wanted.contains(file)) {
                fs::remove(resources / file);
            }
        }
    }
}

} // namespace

BuildReport build(const std::vector<Job>& jobs, const BuildOptions& options) {
    // The ledger is keyed by name, so two jobs of one name would share a record.
    std::set<std::string_view> names;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second)
            throw SourceError(job.name, "has two sources");
    }

    const FolderLock lock(options.resources);
    fs::create_directories(options.resources / kScratchFolder);
    const auto before = tryLoad<Ledger>(options.resources / kLedgerFile).value_or(Ledger{});
    // Each job has its own slot, so the threads don't write to the same place, and errors are
    // reported in the order of the jobs.
    std::vector<Outcome> outcomes(jobs.size());
    parallelFor(jobs.size(), options.threads, [&](std::size_t index) {
        const Job& job = jobs[index];
        Outcome& outcome = outcomes[index];
        if (const auto last = before.find(job.name); last != before.end()) {
            outcome.record = last->second;
        }
        try {
            if (options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& part) {
                    return job.name.find(part) != std::string::npos;
                })) {
                update(job, options, outcome);
            }
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
    });

    BuildReport report;
    Ledger after;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const Outcome& outcome = outcomes[index];
        if (outcome.counter != nullptr) {
            ++(report.*outcome.counter);
        }
        if (!outcome.error.empty()) {
            report.errors.push_back(outcome.error);
        }
        // A skipped or failed job still has its old record here; without it, its files would be
        // removed as leftovers.
        if (outcome.record) {
            after[jobs[index].name] = *outcome.record;
        }
    }
    reportClashes(after, report);
    // The ledger is replaced only after the removal: if that is cut short, the old ledger still
    // lists the files for the next build.
    removeLeftovers(before, after, options.resources);
    writeOutput(options.resources / kLedgerFile, Json(after).dump());
    fs::remove_all(options.resources / kScratchFolder);
    return report;
}

} // namespace mw::tools
