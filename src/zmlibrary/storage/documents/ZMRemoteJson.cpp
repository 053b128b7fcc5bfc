/*
 * Fetches a JSON document over HTTP, stores each good one through the saved tables under a name
 * made from its URL, and hands out that stored copy when a fetch brings nothing usable.
 */
#include "zmlibrary/storage/documents/ZMRemoteJson.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm::ZMRemoteJson {
namespace {

std::string cacheName(const std::string& url) {
    // In a file name a slash would stand for a folder.
    return "ZMRemoteJson-" + text::replaced(encoding::toBase64(url), "/", "%2F") + ".json";
}

} // namespace

Subscription download(const StorageServices& services, Params params) {
    const HttpRequest request{.url = params.url};
    // The callback owns params but holds only a reference to the tables, which must outlive the
    // request.
    return services.engine.http().request(
        request, [&tables = services.tableToDisk, params = std::move(params)](const HttpReply& reply) {
            // A failed reply, broken text and a bare value such as 42 all lead to the stored copy.
            Json document = reply.ok() ? parseJson(reply.body).valueOr(nullptr) : Json();
            if (document.is_structured())
                tables.write(document, cacheName(params.url), params.baseDirectory);
            else
                document = tables.read(cacheName(params.url), params.baseDirectory);

            if (!document.is_null() && params.success)
                params.success(document);
            else if (document.is_null() && params.error)
                params.error();
        });
}

} // namespace mw::zm::ZMRemoteJson
