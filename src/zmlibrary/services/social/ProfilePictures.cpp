/*
 * Fetches a profile picture in two steps: a graph query that yields the picture's address, then a
 * download into the temporary directory. Addresses are remembered by query and finished downloads
 * by url, so a repeated request can be answered without the network. Each outcome reaches the
 * callback through deliver, with no file on failure.
 */
#include "zmlibrary/services/social/ProfilePictures.h"

#include "base/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/render/Viewport.h"
#include "engine/system/Digest.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/core/CoreServices.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr int kOk = 200;

/// The digest keeps namesakes apart, and the game's own files out of reach.
std::string fileNameFor(const std::string& url) {
    constexpr std::size_t kDigestLength = 12;
    constexpr std::size_t kLongestEnding = 64;
    const std::string path = Url::parse(url).path;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is taken.
    std::string ending = path.substr(path.rfind('/') + 1);
    std::erase_if(ending, [](unsigned char letter) {
        return !std::isalnum(letter) && letter != '.' && letter != '_' && letter != '-';
    });
    // The end of the name is kept rather than its start, so the extension survives. The result has
    // at most 12 + 1 + 64 = 77 characters.
    return digest::hex(digest::Algorithm::Sha1, url).substr(0, kDigestLength) + '-' +
           ending.substr(ending.size() - std::min(ending.size(), kLongestEnding));
}

} // namespace

std::string ProfilePictures::addressQuery(const PictureParams& params) const {
    std::string query = graphRoot_ + encoding::urlEscape(params.userId) + "/picture?redirect=false";
    if (!params.type.empty())
        query += "&type=" + encoding::urlEscape(params.type);
    const double pixelsPerUnit = services_.engine.viewport().pixelsPerUnit();
    // Sizes are given in units: 50 units at 2 pixels each ask for width=100. An unset size is left
    // out of the query.
    for (const auto& [name, units] : {std::pair("width", params.width), std::pair("height", params.height)})
        if (units)
            query += fmt::format("&{}={}", name, std::lround(*units * pixelsPerUnit));
    return query + '&';
}

void ProfilePictures::get(const PictureParams& params, Callback callback) {
    const std::string query = addressQuery(params);
    // Forgetting the address forces a new query. The reply may name the same url again, so `fresh`
    // carries the wish on to the download, which then forgets the file as well.
    if (params.invalidateCache)
        addresses_.erase(query);
    if (const auto known = addresses_.find(query); known != addresses_.end())
        return download(std::string(known->second), false, std::move(callback));

    keep(services_.engine.http().request(
        {.url = query}, [this, query, fresh = params.invalidateCache, callback](const HttpReply& reply) {
            // A body that does not parse is treated as an empty one, so it ends as a missing url.
            const auto url = textAt(member(parseJson(reply.body).valueOr({}), "data"), "url");
            if (reply.isError || reply.status != kOk || !url)
                return deliver(callback, std::nullopt);
            addresses_[query] = *url;
            download(*url, fresh, callback);
        }));
}

void ProfilePictures::download(const std::string& url, bool invalidateCache, Callback callback) {
    if (!Url::parse(url).isWeb())
        return deliver(callback, std::nullopt);
    if (invalidateCache)
        files_.erase(url);
    const StoredFile file{fileNameFor(url), Directory::Temporary};
    // Both tests are needed, since a temporary file may have been removed after its download.
    if (files_.contains(url) && services_.engine.files().exists(file.filename, file.baseDir))
        return deliver(callback, file);

    keep(services_.engine.http().download(
        {.url = url}, file.filename, file.baseDir, [this, url, file, callback](const HttpReply& reply) {
            // The url is noted only after a success, so a failed download is tried again on the
            // next request.
            if (reply.ok())
                files_.insert(url);
            deliver(callback, reply.ok() ? std::optional(file) : std::nullopt);
        }));
}

// An exception thrown by the callback is printed here and does not travel into the code that
// delivers the reply.
void ProfilePictures::deliver(const Callback& callback, const std::optional<StoredFile>& file) const {
    try {
        if (callback)
            callback(file);
    } catch (const std::exception& error) {
        services_.engine.console().print(std::string("Failed in downloadPictureCallback callback: ") +
                                         error.what());
    }
}

void ProfilePictures::keep(Subscription transfer) {
    // Finished transfers are dropped whenever a new one is added, which keeps the list from
    // growing with each picture.
    std::erase_if(transfers_, [](const Subscription& earlier) { return !earlier.active(); });
    transfers_.push_back(std::move(transfer));
}

} // namespace mw::zm
