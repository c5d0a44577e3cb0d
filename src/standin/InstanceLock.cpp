/*
 * Takes a lock on a file in the program folder when constructed and drops it by closing the
 * descriptor when destroyed; the file itself stays.
 */
#include "standin/InstanceLock.h"

#include "common/Path.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace standin {

InstanceLock::InstanceLock(const std::string& programDir) {
#ifndef _WIN32
    m_fd = ::open(common::JoinPath(programDir, "hideterm.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a second terminal fail at once instead of waiting.
    m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
#else
    // Windows lets one terminal window run per program already.
    (void)programDir;
    m_held = true;
#endif
}

InstanceLock::~InstanceLock() {
#ifndef _WIN32
    if (m_fd >= 0) ::close(m_fd);
#endif
}

}  // namespace standin
