/*
 * Opens the mail composer only once canMail agrees, which in a debug build it does without asking
 * the device.
 */
#include "zmlibrary/services/prompts/ZMMail.h"

#include "zmlibrary/services/LibraryServices.h"

namespace mw::zm::ZMMail {

bool canMail(const LibraryServices& services) {
    return services.config.debug || services.popups.canComposeMail();
}

bool compose(const LibraryServices& services, const MailOptions& options) {
    return canMail(services) && services.popups.composeMail(options);
}

} // namespace mw::zm::ZMMail
