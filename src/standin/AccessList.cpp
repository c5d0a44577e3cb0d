/*
 * Looks up a dialled number in a fixed table and returns the kind stored with it.
 */
#include "standin/AccessList.h"

#include <array>
#include <string>

namespace standin {

namespace {

struct AccessPoint {
    const char* number;
    int kind;
};

// The size must equal the number of rows: a spare element would hold a null number, which the
// string comparison cannot take.
constexpr std::array<AccessPoint, 27> kAccessPoints{{
    {"0334510101", 1}, {"0334510102", 1}, {"0334510201", 1}, {"0334510301", 1}, {"0354560101", 1}, {"0354560102", 1},
    {"0112510101", 2}, {"0222610101", 2}, {"0252410101", 2}, {"0454510101", 2}, {"0542510101", 2}, {"0525610101", 2},
    {"0762610101", 2}, {"0753510101", 2}, {"064510101", 2},  {"064510201", 2},  {"0782510101", 2}, {"0862310101", 2},
    {"0822410101", 2}, {"0878510101", 2}, {"0924510101", 2}, {"0963510101", 2}, {"0988610101", 2}, {"0358200101", 0},
    {"062220101", 0},  {"0522220101", 0}, {"0922220101", 0},
}};

}  // namespace

// Hyphens and spaces are dropped and the rest must match in full, so 03-3451-0101 becomes
// 0334510101 and gives 1. An unlisted number gives nullopt, which callers must tell apart from the
// valid kind 0.
std::optional<int> AccessKind(std::string_view number) {
    std::string dialled;
    for (char c : number) {
        if (c != '-' && c != ' ') dialled += c;
    }
    for (const auto& point : kAccessPoints) {
        if (dialled == point.number) return point.kind;
    }
    return std::nullopt;
}

}  // namespace standin
