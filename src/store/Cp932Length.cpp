/*
 * Counts the characters of CP932 bytes that arrive in pieces, without joining all of them.
 * Cp932CharCounter holds back a last byte that may lead a pair until the next piece settles it.
 * Cp932LimitCounter passes its pieces on only once their bytes could reach the limit.
 */
#include "store/Cp932Length.h"

#include "common/Cp932.h"
#include "common/Text.h"

namespace store {

void Cp932CharCounter::add(std::string_view piece) {
    if (piece.empty()) return;
    std::size_t start = 0;
    if (m_lead) {
        m_lead = false;
        ++m_count;
        // The held byte counts as one character either way; if piece[0] completes the pair, it is
        // skipped, otherwise it is counted with the rest.
        if (common::IsCp932Pair(m_leadByte, static_cast<unsigned char>(piece[0]))) start = 1;
    }
    // A last byte that could lead a pair waits for the next piece.
    std::string_view rest = piece.substr(start);
    std::size_t whole = common::Cp932CharCount(rest);
    const auto last = rest.empty() ? 0u : static_cast<unsigned char>(rest.back());
    // Dropping the second byte of a pair leaves the count unchanged, so 82 A0 gives 1 + 1 against
    // 1 and nothing is held. A lone 82 gives 0 + 1 against 1 and waits.
    if (last >= 0x80 && common::Cp932CharCount(rest.substr(0, rest.size() - 1)) + 1 == whole) {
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
    // The swap releases the buffer, where clear() could keep its capacity.
    std::string().swap(m_kept);
}

void Cp932LimitCounter::clear() {
    m_kept.clear();
    m_chars = {};
    // Even nothing is not below a limit of 0.
    m_counting = m_limit <= 0;
}

}  // namespace store
