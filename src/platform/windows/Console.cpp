#include "platform/Console.h"

#include <windows.h>

#include <iostream>
#include <shellapi.h>
#include <streambuf>
#include <utility>

#include "platform/os/windows/Wide.h"

namespace platform {
namespace {

// The length of the text's longest start that ends with a whole UTF-8 character.
std::size_t WholeCharacters(const std::string& text) {
    std::size_t end = text.size();
    std::size_t back = 0;
    while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80) ++back;
    if (back == end) return end;
    const auto lead = static_cast<unsigned char>(text[end - 1 - back]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length > back + 1 ? end - 1 - back : end;
}

// A standard stream that takes UTF-8 and hands whole characters to the system.
class ConsoleText : public std::streambuf {
public:
    explicit ConsoleText(DWORD which) : m_handle(::GetStdHandle(which)) {}

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) m_pending.push_back(static_cast<char>(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        m_pending.append(s, static_cast<std::size_t>(n));
        if (m_pending.size() >= 4096) sync();
        return n;
    }
    int sync() override {
        const std::size_t whole = WholeCharacters(m_pending);
        const bool ok = write(m_pending.substr(0, whole));
        m_pending.erase(0, whole);
        return ok ? 0 : -1;
    }

private:
    bool write(const std::string& utf8) {
        if (utf8.empty() || m_handle == nullptr || m_handle == INVALID_HANDLE_VALUE) return true;
        DWORD mode = 0, written = 0;
        if (::GetConsoleMode(m_handle, &mode)) {
            const std::wstring wide = os::Wide(utf8);
            return ::WriteConsoleW(m_handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
        }
        // Without a console at all (a detached program, or one run from a Unix shell
        // under Wine) nothing says otherwise: UTF-8.
        UINT page = ::GetConsoleOutputCP();
        if (page == 0) page = CP_UTF8;
        std::string bytes = utf8;
        if (page != CP_UTF8) {
            const std::wstring wide = os::Wide(utf8);
            const int length = ::WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                                     nullptr, nullptr);
            bytes.assign(static_cast<std::size_t>(length), '\0');
            ::WideCharToMultiByte(page, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), length, nullptr,
                                  nullptr);
        }
        return ::WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0;
    }

    HANDLE m_handle;
    std::string m_pending;
};

// Standard input as UTF-8: a console gives its characters; a file or a pipe is
// read in the console's input code page, and as UTF-8 without a console.
class ConsoleInput : public std::streambuf {
public:
    ConsoleInput() : m_handle(::GetStdHandle(STD_INPUT_HANDLE)) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        m_text.clear();
        while (m_text.empty() && read()) {
        }
        if (m_text.empty()) return traits_type::eof();
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    // The next piece of input into m_text; false at its end.
    bool read() {
        DWORD mode = 0, got = 0;
        if (::GetConsoleMode(m_handle, &mode)) {
            wchar_t wide[1024];
            if (!::ReadConsoleW(m_handle, wide, 1024, &got, nullptr) || got == 0) return false;
            // Ctrl+Z at the start of a line ends the input, as the C runtime has it.
            if (wide[0] == L'\x1A') return false;
            m_text = os::Narrow(std::wstring_view(wide, got));
            // The console's line end is CR LF; a line read from it ends in LF, as from a file.
            for (std::size_t at; (at = m_text.find("\r\n")) != std::string::npos;) m_text.erase(at, 1);
            return true;
        }
        char bytes[4096];
        if (!::ReadFile(m_handle, bytes, sizeof bytes, &got, nullptr) || got == 0) {
            m_text = std::exchange(m_carry, {});
            return false;
        }
        const UINT page = ::GetConsoleCP();
        std::string input = std::exchange(m_carry, {}) + std::string(bytes, got);
        if (page == 0 || page == CP_UTF8) {
            m_text = std::move(input);
            return true;
        }
        // A lead byte at the end waits for its trail byte.
        std::size_t whole = 0;
        while (whole < input.size()) {
            const bool lead = ::IsDBCSLeadByteEx(page, static_cast<BYTE>(input[whole]));
            if (lead && whole + 1 == input.size()) break;
            whole += lead ? 2 : 1;
        }
        m_carry = input.substr(whole);
        const int length = ::MultiByteToWideChar(page, 0, input.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        ::MultiByteToWideChar(page, 0, input.data(), static_cast<int>(whole), wide.data(), length);
        m_text = os::Narrow(wide);
        return true;
    }

    HANDLE m_handle;
    std::string m_text;
    std::string m_carry;
};

}  // namespace

bool InputIsTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

bool ReadHiddenLine(std::string& line) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD saved = 0;
    const bool hidden = ::GetConsoleMode(input, &saved) != 0;
    if (hidden) ::SetConsoleMode(input, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    const bool ok = static_cast<bool>(std::getline(std::cin, line));
    if (hidden) {
        ::SetConsoleMode(input, saved);
        std::cout << '\n';
    }
    return ok;
}

bool HasDesktop() { return true; }

std::vector<std::string> ProgramArguments(int, char**) {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return args;
    for (int i = 1; i < count; ++i) args.push_back(os::Narrow(wide[i]));
    ::LocalFree(wide);
    return args;
}

void UseConsoleText() {
    // Never destroyed: the streams are flushed at the very end of the program.
    static ConsoleText* const output = new ConsoleText(STD_OUTPUT_HANDLE);
    static ConsoleText* const error = new ConsoleText(STD_ERROR_HANDLE);
    static ConsoleInput* const input = new ConsoleInput();
    std::cout.rdbuf(output);
    std::cerr.rdbuf(error);
    std::cin.rdbuf(input);
}

}  // namespace platform
