#pragma once
// The keys of the last few things used, for a cache that keeps only those in
// memory: using one more pushes out the one used longest ago.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace store {

class RecentKeys {
public:
    explicit RecentKeys(std::size_t size) : m_size(size) {}

    // Marks `key` as used last; the key that had to go to make room, if any.
    std::optional<std::string> use(const std::string& key) {
        auto found = std::find(m_keys.begin(), m_keys.end(), key);
        if (found != m_keys.end()) {
            std::rotate(found, found + 1, m_keys.end());
            return std::nullopt;
        }
        m_keys.push_back(key);
        if (m_keys.size() <= m_size) return std::nullopt;
        std::string oldest = std::move(m_keys.front());
        m_keys.erase(m_keys.begin());
        return oldest;
    }
    void clear() { m_keys.clear(); }

private:
    std::size_t m_size;
    std::vector<std::string> m_keys;  // the one used longest ago first
};

}  // namespace store
