/*
 * Decodes one CP932 code to UTF-8 through the C library's iconv, with a converter opened at the
 * first call and kept for the later ones.
 */
#include "support/SystemCp932.h"

#include <iconv.h>

namespace testsupport {

bool HasSystemCp932() { return true; }

std::optional<std::string> SystemCp932Character(std::string_view code) {
    static const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char out[16];
    char* in = const_cast<char*>(code.data());
    std::size_t inLeft = code.size(), outLeft = sizeof out;
    char* to = out;
    // Clears any shift state left by the previous call, since the converter is shared.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Bytes left over also count as failure, so a partly used code never passes for a character.
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    return std::string(out, to);
}

}  // namespace testsupport
