/*
 * Moves an open handle from one File to another, leaving kNone behind so that only the last holder
 * closes it.
 */
#include "platform/os/File.h"

#include <utility>

namespace os {

File::File(File&& other) noexcept : m_handle(std::exchange(other.m_handle, kNone)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        std::error_code ignored;
        close(ignored);
        m_handle = std::exchange(other.m_handle, kNone);
    }
    return *this;
}

File::~File() {
    std::error_code ignored;
    close(ignored);
}

}  // namespace os
