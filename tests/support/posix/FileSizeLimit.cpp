/*
 * Lowers the process's soft file size limit while an object lives, so that a test can make writes
 * fail, and restores the saved limit and signal handler afterwards.
 */
#include "support/FileSizeLimit.h"

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = SIG_DFL;
};

bool FileSizeLimit::Available() { return true; }

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : m_saved(std::make_unique<Saved>()) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved->limit);
    // SIGXFSZ would by default end the process at the first write past the limit; ignored, that
    // write fails with EFBIG instead.
    m_saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved->limit;
    // The hard limit stays as it was, so the destructor can raise the soft one again without
    // privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    std::signal(SIGXFSZ, m_saved->handler);
}

}  // namespace testsupport
