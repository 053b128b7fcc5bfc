/// Makes files that are read-only refuse writes even to the superuser.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mw::test {

/// While it lives, this thread is held to the files' permission bits, as a user without privileges is.
class StrictPermissions {
public:
    StrictPermissions() {
        ::syscall(SYS_capget, &header_, kept_);
        __user_cap_data_struct held[2] = {kept_[0], kept_[1]};
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, held);
    }
    StrictPermissions(const StrictPermissions&) = delete;
    StrictPermissions& operator=(const StrictPermissions&) = delete;
    ~StrictPermissions() { ::syscall(SYS_capset, &header_, kept_); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept_[2]{};
};

} // namespace mw::test
