/*
 * Chains XXH3 128-bit hashes, so the result depends on the order in which the pieces are added.
 */
#include "assets/pipeline/Digest.h"

#include "assets/pipeline/Sources.h"

#include <fmt/core.h>
#include <xxhash.h>

namespace mw::tools {
namespace {

std::string hashOf(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

} // namespace

void Digest::add(std::string_view bytes) {
    // Each piece is first hashed to a fixed 32 digits, so "ab" then "c" differs from "a" then
    // "bc".
    hex_ = hashOf(hex_ + hashOf(bytes));
}

void Digest::addFile(const fs::path& file) {
    add(file.filename().string());
    add(readSource(file));
}

} // namespace mw::tools
