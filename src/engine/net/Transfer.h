/// The part of the HTTP layer that talks to libcurl.
#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace mw {

struct CurlLibrary;

/// Runs transfers side by side. It has to outlive them.
///
/// The first pool loads libcurl, and with it the twenty libraries of TLS, name lookup and the protocols that
/// it brings; a game that makes no request never loads them. Without the library every transfer ends in an
/// error that says why.
class TransferPool {
public:
    TransferPool();
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool();

    /// Does whatever can be done without waiting.
    void perform();

private:
    friend class Transfer;

    /// Null when libcurl can't be loaded, and then `failure_` says why.
    std::unique_ptr<const CurlLibrary> curl_;
    std::string failure_;
    CURLM* multi_ = nullptr;
};

/// One exchange with a server. Destroying it breaks the exchange off.
class Transfer {
public:
    Transfer(TransferPool& pool, const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// The reply, once the exchange has ended.
    [[nodiscard]] std::optional<HttpReply> takeReply() { return std::exchange(reply_, std::nullopt); }

private:
    friend class TransferPool;

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    void setLimits(const HttpRequest& request);
    void setMessage(const HttpRequest& request);
    void finish(CURLcode result);

    const CurlLibrary* curl_;
    CURLM* multi_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::size_t maxReplySize_;
    std::string body_;
    std::optional<HttpReply> reply_;
};

} // namespace mw
