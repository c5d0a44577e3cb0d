#pragma once
// The length in characters of CP932 bytes (common::Cp932CharCount), for the
// note split, which measures the lines of a capture and copies them as they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace store {

// The count over bytes that come in pieces: a double-byte character may
// be split between two of them.
class Cp932CharCounter {
public:
    void add(std::string_view piece);
    std::size_t count() const { return m_count + (m_lead ? 1 : 0); }

private:
    std::size_t m_count = 0;
    bool m_lead = false;  // the last piece ended in a byte that may lead a pair
    unsigned char m_leadByte = 0;
};

// Whether bytes that come in pieces hold fewer characters than a limit. No
// text has more characters than bytes, so the pieces are only kept until
// their bytes reach the limit (or kKeptBytes), and counted from then on: a
// text of fewer bytes is never counted at all.
class Cp932LimitCounter {
public:
    static constexpr std::size_t kKeptBytes = 1 << 16;

    explicit Cp932LimitCounter(long long limit) : m_limit(limit) { clear(); }
    void add(std::string_view piece);
    bool belowLimit() const { return !m_counting || static_cast<long long>(m_chars.count()) < m_limit; }
    void clear();

private:
    const long long m_limit;
    std::string m_kept;  // the pieces not counted yet
    bool m_counting = false;
    Cp932CharCounter m_chars;
};

}  // namespace store
