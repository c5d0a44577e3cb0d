/*
 * Asks the system twice for each conversion: first without a buffer, for the length, then again to
 * fill a string of just that size.
 */
#pragma once
// UTF-8 inside, UTF-16 at the call: the two conversions of every Windows call.
#include <windows.h>

#include <string>
#include <string_view>

namespace os {

inline std::wstring Wide(std::string_view text) {
    // The system call fails on a length of zero, so empty text never reaches it.
    if (text.empty()) return {};
    // The size is passed explicitly, so no closing NUL is counted: "é" is two bytes and gives a
    // length of 1.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

inline std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}

}  // namespace os
