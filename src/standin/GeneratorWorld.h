#pragma once
// The pieces of a generated world (Generator.h), each drawn from one sequence
// of pseudo-random numbers so that a seed number gives the same world on
// every machine.
#include "standin/ServiceState.h"

namespace standin {

// A linear congruential generator.
class Sequence {
public:
    explicit Sequence(unsigned seed) : m_state(seed * 2654435761u + 12345u) {}
    unsigned next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // 0 to n - 1.
    std::size_t pick(std::size_t n) { return n == 0 ? 0 : next() % n; }

private:
    unsigned m_state;
};

// Minutes after 1 July 1996, as a time of the service.
// The notes of a forum spread over about this span and end by 7 April 1997.
inline constexpr long kWorldSpanMinutes = 270L * 24 * 60;
inline constexpr long kWorldEndMinutes = 280L * 24 * 60;
common::DateTime WorldTime(long minutes);
common::Lines WorldBody(Sequence& seq);

// The member at the terminal first, then `count` others.
std::vector<Account> WorldMembers(Sequence& seq, int count);
std::vector<Profile> WorldProfiles(Sequence& seq, const std::vector<Account>& members);
std::vector<Bulletin> WorldBulletins(Sequence& seq, int count);
// `count` mails to the member at the terminal (alone, with others, the
// service's notices), and mail it sent.
std::vector<Mail> WorldMail(Sequence& seq, const std::vector<Account>& members, int count);
// The libraries' lists and the bytes of their files.
void WriteWorldLibraries(const ServiceState& state, Sequence& seq, const std::vector<Account>& members, int count,
                         int files);

}  // namespace standin
