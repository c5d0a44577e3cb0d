/*
 * Clears two capabilities from the thread's effective set on Linux and puts the saved set back at
 * the end; elsewhere both steps do nothing.
 */
#include "support/PermissionsEnforced.h"

#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace testsupport {

#ifdef __linux__

namespace {

// Capabilities are the thread's own: the raw calls change this thread alone.
struct Capabilities {
    // Process id 0 means the calling thread, so the object must be destroyed on the thread that
    // made it.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    bool read() { return ::syscall(SYS_capget, &header, data) == 0; }
    bool write() { return ::syscall(SYS_capset, &header, data) == 0; }
};

}  // namespace

PermissionsEnforced::PermissionsEnforced() {
    Capabilities caps;
    if (!caps.read()) return;
    for (int i = 0; i < 2; ++i) m_effective[i] = caps.data[i].effective;
    // A capability's number picks word and bit: 1 and 2 both fall into word 0. The permitted set
    // is untouched, which lets the destructor raise them again.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) caps.data[cap / 32].effective &= ~(1u << (cap % 32));
    m_dropped = caps.write();
}

PermissionsEnforced::~PermissionsEnforced() {
    Capabilities caps;
    if (!m_dropped || !caps.read()) return;
    for (int i = 0; i < 2; ++i) caps.data[i].effective = m_effective[i];
    caps.write();
}

#else

PermissionsEnforced::PermissionsEnforced() = default;
PermissionsEnforced::~PermissionsEnforced() = default;

#endif

}  // namespace testsupport
