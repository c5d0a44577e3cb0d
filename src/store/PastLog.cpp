#include "store/PastLog.h"

#include "common/Text.h"

namespace store {

namespace {

std::string HundredsCharacter(long long hundreds) {
    constexpr std::string_view kFirst = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (hundreds < static_cast<long long>(kFirst.size())) return std::string(1, kFirst[hundreds]);
    if (hundreds == 99) return "~";
    std::string kana;
    common::AppendUtf8(kana, static_cast<char32_t>(0xFF61 + (hundreds - 36)));
    return kana;
}

// Two digits from the numeric value of a part of the date, so that nothing
// but digits ever reaches the file name.
std::string TwoDigits(std::string_view text) {
    const long long value = common::NumericValue(text) % 100;
    const long long positive = value < 0 ? -value : value;
    return (positive < 10 ? "0" : "") + std::to_string(positive);
}

}  // namespace

std::string BaseNoteLogCode(long long n) {
    if (n < 0 || n > kLargestBaseNote) return {};
    return HundredsCharacter(n / 100) + TwoDigits(std::to_string(n % 100));
}

std::string PastLogName(long long n, std::string_view date) {
    const std::string code = BaseNoteLogCode(n);
    if (code.empty()) return {};
    return "%" + code + TwoDigits(common::Right(date, 2)) + TwoDigits(common::Left(date, 2)) + ".log";
}

}  // namespace store
