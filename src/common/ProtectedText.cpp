/*
 * Turns a password into printable text and back by XOR with a byte stream that depends on the
 * position alone, so the same step undoes itself. ProtectText appends a check value of the plain
 * bytes; RevealText decodes first, recomputes that value and returns the text only when both
 * agree. A change to either calculation makes values already stored unreadable.
 */
#include "common/ProtectedText.h"

#include <cstdint>

namespace common {

namespace {

std::uint8_t KeyByte(std::size_t index) {
    // xorshift over the position: the same stream on every machine, so any copy decodes.
    std::uint32_t x = 0x9E3779B9u ^ static_cast<std::uint32_t>(index * 0x85EBCA6Bu);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<std::uint8_t>(x >> 8);
}

std::uint32_t CheckValue(std::string_view text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    static const char* hex = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) out += hex[(value >> (i * 4)) & 0xF];
}

// Takes capitals only, as AppendHex writes them. Callers pass at most 8 digits, which just fill
// the 32 bits.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (v < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(v);
    }
    return value;
}

}  // namespace

std::string ProtectText(std::string_view password) {
    if (password.empty()) return {};
    std::string out = "*";
    for (std::size_t i = 0; i < password.size(); ++i) {
        AppendHex(out, static_cast<std::uint8_t>(password[i]) ^ KeyByte(i), 2);
    }
    AppendHex(out, CheckValue(password), 8);
    return out;
}

std::optional<std::string> RevealText(std::string_view stored) {
    if (stored.empty()) return std::string();
    // The shortest non-empty form has 11 characters: the star, one byte as 2 digits and 8 check
    // digits. Two bytes take 13, so the count after the star is even.
    if (stored[0] != '*' || stored.size() < 1 + 2 + 8 || (stored.size() - 1) % 2 != 0) return std::nullopt;
    std::string_view body = stored.substr(1, stored.size() - 9);
    std::string password;
    for (std::size_t i = 0; i < body.size(); i += 2) {
        auto byte = ParseHex(body.substr(i, 2));
        if (!byte) return std::nullopt;
        password += static_cast<char>(*byte ^ KeyByte(i / 2));
    }
    auto check = ParseHex(stored.substr(stored.size() - 8));
    if (!check || *check != CheckValue(password)) return std::nullopt;
    return password;
}

}  // namespace common
