#include "engine/net/Transfer.h"

#include <fmt/core.h>

#include <algorithm>

namespace mw {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kWebProtocols = "http,https";

CURLM* startLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

/// A line break would let a value that came from outside add headers of its own.
bool isOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.url) &&
           std::all_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
               return isOneLine(header.first) && isOneLine(header.second);
           });
}

} // namespace

TransferPool::TransferPool() : multi_(startLibrary()) {}

TransferPool::~TransferPool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void TransferPool::perform() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            transfer->finish(message->data.result);
    }
}

Transfer::Transfer(TransferPool& pool, const HttpRequest& request)
    : multi_(pool.multi_), easy_(curl_easy_init()), maxReplySize_(request.maxReplySize) {
    if (!isWellFormed(request)) {
        reply_ = HttpReply{.isError = true, .error = "The address or a header holds a line break"};
        return;
    }
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    setLimits(request);
    setMessage(request);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void Transfer::setLimits(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(Milliseconds(request.timeout).count())));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving a transfer up waits for its name lookup, however slow that is.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setMessage(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    for (const auto& [name, value] : request.headers)
        headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    if (request.method == HttpRequest::Method::Get)
        return;
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (request.method != HttpRequest::Method::Post)
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST,
                         request.method == HttpRequest::Method::Put ? "PUT" : "DELETE");
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    if (length > self.maxReplySize_ - self.body_.size())
        return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, length);
    return length;
}

void Transfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_ = HttpReply{.isError = result != CURLE_OK, .status = static_cast<int>(status)};
    if (result != CURLE_OK) {
        reply_->error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
        return;
    }
    reply_->body = std::move(body_);
    if (curl_header* location = nullptr;
        status / 100 == 3 && curl_easy_header(easy_, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK)
        reply_->location = location->value;
}

} // namespace mw
