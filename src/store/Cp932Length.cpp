#include "store/Cp932Length.h"

#include <bitset>

#include "common/Cp932.h"
#include "common/Text.h"

namespace store {

namespace {

// lead<<8|trail for every byte pair that decodes to one character; asking the
// codec itself keeps the count in step with it, unassigned codes included.
using PairTable = std::bitset<0x10000>;

PairTable BuildPairTable() {
    PairTable pairs;
    for (unsigned lead = 0x80; lead < 0x100; ++lead) {
        for (unsigned trail = 0; trail < 0x100; ++trail) {
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            if (common::CharLength(common::DecodeCp932(std::string_view(bytes, 2))) == 1) pairs.set(lead << 8 | trail);
        }
    }
    return pairs;
}

const PairTable& Pairs() {
    static const PairTable pairs = BuildPairTable();
    return pairs;
}

}  // namespace

bool IsCp932Pair(unsigned char lead, unsigned char trail) { return Pairs().test(lead << 8 | trail); }

std::size_t Cp932CharLength(std::string_view bytes) {
    const PairTable& pairs = Pairs();
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead >= 0x80 && i + 1 < bytes.size() && pairs[lead << 8 | static_cast<unsigned char>(bytes[i + 1])])
            i += 2;
        else
            ++i;
    }
    return count;
}

void Cp932CharCounter::add(std::string_view piece) {
    if (piece.empty()) return;
    std::size_t start = 0;
    if (m_lead) {
        m_lead = false;
        ++m_count;
        if (Pairs().test(m_leadByte << 8 | static_cast<unsigned char>(piece[0]))) start = 1;
    }
    // A last byte that could lead a pair waits for the next piece.
    std::string_view rest = piece.substr(start);
    std::size_t whole = Cp932CharLength(rest);
    const auto last = rest.empty() ? 0u : static_cast<unsigned char>(rest.back());
    if (last >= 0x80 && Cp932CharLength(rest.substr(0, rest.size() - 1)) + 1 == whole) {
        m_lead = true;
        m_leadByte = static_cast<unsigned char>(last);
        --whole;
    }
    m_count += whole;
}

void Cp932LimitCounter::add(std::string_view piece) {
    if (m_counting) {
        m_chars.add(piece);
        return;
    }
    m_kept += piece;
    if (static_cast<long long>(m_kept.size()) < m_limit && m_kept.size() < kKeptBytes) return;
    m_counting = true;
    m_chars.add(m_kept);
    std::string().swap(m_kept);
}

void Cp932LimitCounter::clear() {
    m_kept.clear();
    m_chars = {};
    // Even nothing is not below a limit of 0.
    m_counting = m_limit <= 0;
}

}  // namespace store
