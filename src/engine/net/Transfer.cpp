/*
 * Loads libcurl at run time and runs transfers on one multi handle. A Transfer sets up an easy
 * handle and joins it to the pool; perform() then moves the transfers on, receive() gathers the
 * body, and finish() turns the result into a reply that waits for takeReply(). Failures during
 * setup are stored as replies too, so the caller meets them the same way. The pool's curl_ is null
 * when loading failed, and the code tests that before it calls the library.
 */
#include "engine/net/Transfer.h"

#include "engine/system/SharedLibrary.h"

#include <fmt/core.h>

#include <algorithm>

namespace mw {

/// The functions of libcurl that the transfers call.
struct CurlLibrary {
    // The pointers below lead into this library, so it has to stay loaded for as long as they are
    // used.
    SharedLibrary library;
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_global_cleanup) globalCleanup = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_header) easyHeader = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
};

namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kWebProtocols = "http,https";
/// The library's name for its current interface, which every version since 7.16 has kept.
constexpr const char* kCurlFile = "libcurl.so.4";

// A function added to CurlLibrary needs its line here as well, or its pointer stays null.
Result<std::unique_ptr<const CurlLibrary>> loadCurl() {
    return loadFunctions<CurlLibrary>(
        kCurlFile,
        {.unloadable = "The network library can't be loaded: ",
         .unusable = "The network library is too old: "},
        [](const SharedLibrary& found, CurlLibrary& curl) -> std::vector<Status> {
            return {found.find(curl.globalInit, "curl_global_init"),
                    found.find(curl.globalCleanup, "curl_global_cleanup"),
                    found.find(curl.multiInit, "curl_multi_init"),
                    found.find(curl.multiCleanup, "curl_multi_cleanup"),
                    found.find(curl.multiAddHandle, "curl_multi_add_handle"),
                    found.find(curl.multiRemoveHandle, "curl_multi_remove_handle"),
                    found.find(curl.multiPerform, "curl_multi_perform"),
                    found.find(curl.multiInfoRead, "curl_multi_info_read"),
                    found.find(curl.easyInit, "curl_easy_init"),
                    found.find(curl.easyCleanup, "curl_easy_cleanup"),
                    found.find(curl.easySetopt, "curl_easy_setopt"),
                    found.find(curl.easyGetinfo, "curl_easy_getinfo"),
                    found.find(curl.easyHeader, "curl_easy_header"),
                    found.find(curl.easyStrerror, "curl_easy_strerror"),
                    found.find(curl.slistAppend, "curl_slist_append"),
                    found.find(curl.slistFreeAll, "curl_slist_free_all")};
        });
}

/// A line break would let a value that came from outside add headers of its own.
bool isOneLine(std::string_view text) {
    // The explicit length of 3 makes the null character one of those searched for; a plain literal
    // would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.url) &&
           std::all_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
               return isOneLine(header.first) && isOneLine(header.second);
           });
}

} // namespace

TransferPool::TransferPool() {
    Result<std::unique_ptr<const CurlLibrary>> curl = loadCurl();
    if (!curl) {
        failure_ = curl.error();
        return;
    }
    curl_ = *std::move(curl);
    // The global setup comes before any other use of the library, and the destructor undoes the
    // two steps in reverse.
    curl_->globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = curl_->multiInit();
}

TransferPool::~TransferPool() {
    if (!curl_)
        return;
    curl_->multiCleanup(multi_);
    curl_->globalCleanup();
}

// Drains the messages of ended transfers after moving all of them on. finish() only records the
// reply and leaves the handle in place; removing it here would invalidate the message being read.
void TransferPool::perform() {
    if (!curl_)
        return;
    int count = 0;
    curl_->multiPerform(multi_, &count);
    while (const CURLMsg* message = curl_->multiInfoRead(multi_, &count)) {
        Transfer* transfer = nullptr;
        // The constructor stored the transfer's own address under this option, which leads from
        // the handle back to the object.
        curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            transfer->finish(message->data.result);
    }
}

// An early return leaves reply_ set, so the transfer counts as ended without having joined the
// pool.
Transfer::Transfer(TransferPool& pool, const HttpRequest& request)
    : curl_(pool.curl_.get()), multi_(pool.multi_), maxReplySize_(request.maxReplySize) {
    if (curl_ == nullptr) {
        reply_ = HttpReply{.isError = true, .error = pool.failure_};
        return;
    }
    easy_ = curl_->easyInit();
    if (!isWellFormed(request)) {
        reply_ = HttpReply{.isError = true, .error = "The address or a header holds a line break"};
        return;
    }
    // libcurl holds this address from here on, so the object must not move; its copy operations
    // are deleted.
    curl_->easySetopt(easy_, CURLOPT_PRIVATE, this);
    curl_->easySetopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_->easySetopt(easy_, CURLOPT_WRITEDATA, this);
    setLimits(request);
    setMessage(request);
    if (curl_->multiAddHandle(multi_, easy_) != CURLM_OK)
        finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
    if (curl_ == nullptr)
        return;
    // The handle leaves the pool before it is freed. The header list goes last, because libcurl
    // uses the list itself and not a copy.
    curl_->multiRemoveHandle(multi_, easy_);
    curl_->easyCleanup(easy_);
    curl_->slistFreeAll(headers_);
}

void Transfer::setLimits(const HttpRequest& request) {
    curl_->easySetopt(easy_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    // Without this limit of its own, a redirect could lead to another protocol than the first
    // address may use.
    curl_->easySetopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_->easySetopt(easy_, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_->easySetopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_->easySetopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host that was asked for.
    curl_->easySetopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl takes 0 as no time limit, so a timeout that rounds down to 0 ms becomes 1 ms.
    curl_->easySetopt(easy_, CURLOPT_TIMEOUT_MS,
                      std::max(1L, static_cast<long>(Milliseconds(request.timeout).count())));
    // Keeps libcurl from using signals, which would affect the whole process.
    curl_->easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving a transfer up waits for its name lookup, however slow that is.
    curl_->easySetopt(easy_, CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setMessage(const HttpRequest& request) {
    curl_->easySetopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_->easySetopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    // The append copies the text, so the temporary string may go, and returns the head of the
    // list.
    for (const auto& [name, value] : request.headers)
        headers_ = curl_->slistAppend(headers_, fmt::format("{}: {}", name, value).c_str());
    curl_->easySetopt(easy_, CURLOPT_HTTPHEADER, headers_);

    // A GET sends no body, even if the request holds one.
    if (request.method == HttpRequest::Method::Get)
        return;
    // The size has to be set before the body is copied; otherwise libcurl measures up to the first
    // null character and cuts binary data short.
    curl_->easySetopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_->easySetopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // The body options already make the request a POST, so the other methods only replace the word
    // that is sent.
    if (request.method != HttpRequest::Method::Post)
        curl_->easySetopt(easy_, CURLOPT_CUSTOMREQUEST,
                          request.method == HttpRequest::Method::Put ? "PUT" : "DELETE");
}

// Called for each piece of the body. body_ never exceeds the limit, so the subtraction can't wrap:
// with a limit of 10 and 8 bytes held, a piece of 2 is taken and one of 3 is refused. The refusal
// ends the transfer with CURLE_WRITE_ERROR, which finish() reports as a reply that is too long.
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
    curl_->easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // The status is kept for a failed transfer too, and is 0 if no response came.
    reply_ = HttpReply{.isError = result != CURLE_OK, .status = static_cast<int>(status)};
    if (result != CURLE_OK) {
        reply_->error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_->easyStrerror(result);
        return;
    }
    reply_->body = std::move(body_);
    // The -1 asks for the header of the last request, should there have been several. The value
    // belongs to the handle, so it is copied into the reply.
    if (curl_header* location = nullptr;
        status / 100 == 3 &&
        curl_->easyHeader(easy_, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK)
        reply_->location = location->value;
}

} // namespace mw
