#pragma once
// A full disk for the code under test: while the object lives, a write that
// would make a file longer than the limit fails (EFBIG, with SIGXFSZ ignored),
// as a write fails with ENOSPC on a full disk. Files already longer stay readable.
// Windows has no such limit: there a test that needs it skips.
#include <cstdint>
#include <memory>

namespace testsupport {

class FileSizeLimit {
public:
    static constexpr const char* kNone = "needs a limit on the size of files (RLIMIT_FSIZE), which Windows has not";
    static bool Available();

    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

}  // namespace testsupport
