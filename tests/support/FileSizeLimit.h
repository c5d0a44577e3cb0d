#pragma once
// A full disk for the code under test: while the object lives, a write that
// would make a file longer than the limit fails (EFBIG, with SIGXFSZ ignored),
// as a write fails with ENOSPC on a full disk. Files already longer stay readable.
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

}  // namespace testsupport
