#pragma once
// A set of 64-bit IDs (hashes of what they stand for): one array, no
// allocation per ID, so that keeping what was met costs a walk over many
// messages no more than a look at each.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace common {

class IdSet {
public:
    // False when the ID was in the set already.
    bool insert(std::uint64_t id) {
        if (id == 0) return !std::exchange(m_hasZero, true);  // 0 marks a free slot
        if (2 * (m_count + 1) > m_slots.size()) grow();
        if (!place(m_slots, id)) return false;
        ++m_count;
        return true;
    }
    // Empties it and gives its memory back.
    void clear() { *this = IdSet(); }

private:
    // Puts the ID into its slot or the first free one after it; false when it is there.
    static bool place(std::vector<std::uint64_t>& slots, std::uint64_t id) {
        const std::size_t mask = slots.size() - 1;
        // The high bits of a product spread even IDs whose low bits are alike.
        const auto start = static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ULL) >> 32);
        for (std::size_t i = start & mask;; i = (i + 1) & mask) {
            if (slots[i] == id) return false;
            if (slots[i] == 0) {
                slots[i] = id;
                return true;
            }
        }
    }
    void grow() {
        std::vector<std::uint64_t> slots(m_slots.empty() ? 1024 : m_slots.size() * 2, 0);
        for (const std::uint64_t id : m_slots)
            if (id != 0) place(slots, id);
        m_slots.swap(slots);
    }

    std::vector<std::uint64_t> m_slots;  // a power of two of them, at most half in use
    std::size_t m_count = 0;
    bool m_hasZero = false;
};

}  // namespace common
