#pragma once

#include "engine/native/Popups.h"

namespace mw::zm {

struct LibraryServices;

namespace ZMMail {

/// Always true in a debug build.
[[nodiscard]] bool canMail(const LibraryServices& services);
/// Opens the device's mail composer. False when it did not open.
bool compose(const LibraryServices& services, const MailOptions& options);

inline void insertAttachment(MailOptions& options, StoredFile attachment) {
    options.attachment.push_back(std::move(attachment));
}

} // namespace ZMMail
} // namespace mw::zm
