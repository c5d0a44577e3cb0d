#pragma once
// File permissions that hold even for root, as they do for a member: while the
// object lives, this thread and the threads it starts lack the capabilities
// that let root read and write past a file's permission bits
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH); the thread gets them back at the
// end. For an ordinary user nothing changes.
#include <array>
#include <cstdint>

namespace testsupport {

class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    bool m_dropped = false;
    std::array<std::uint32_t, 2> m_effective{};  // the effective sets given back
};

}  // namespace testsupport
