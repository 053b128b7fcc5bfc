/*
 * Reads two constants of the tags manager and turns a failure to read them into the lenient
 * answer.
 */
#include "zmlibrary/storage/ZMVersionChecker.h"

#include "base/Error.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::zm::ZMVersionChecker {

double getMinimumVersionCode(ZMTagsManager& tags) {
    try {
        return tags.getNumber("MinimumVersionCode");
    } catch (const Error&) {
        return 0;
    }
}

// The minimum itself passes: with a minimum of 120, code 120 is valid and 119 is not.
bool validateAppVersion(ZMTagsManager& tags, int versionCode) {
    return getMinimumVersionCode(tags) <= versionCode;
}

bool canCloseBlockedVersionPopup(ZMTagsManager& tags) {
    try {
        // value_or() covers a loaded bridge without an answer; the catch covers an unusable
        // default.
        return !tags.getBoolean("VersionBlockerPopupDoesntClose").value_or(false);
    } catch (const Error&) {
        return true;
    }
}

} // namespace mw::zm::ZMVersionChecker
