#pragma once
// Past-log files L\%CNNYYMM.log: the messages of base note CNN stored in
// month MM of year YY, each a block appended at the end (a line end, then
// the message from its header line 1). C stands for the hundreds: "0" to "9"
// for 0 to 9, "A" to "Z" for 10 to 35; the base notes of 3,600 and above
// continue with the half-width katakana from U+FF61 ("｡") for 36 to 98 and
// "~" for 99, one character each, so that the name keeps its length and
// characters 5 to 8 stay year and month. Half-width katakana are single
// bytes in CP932 and valid in file names; unlike lower-case letters they do
// not meet the upper-case ones in a file system that ignores case.
#include <string>
#include <string_view>

namespace store {

inline constexpr long long kLargestBaseNote = 9999;

// C NN of base note n (0 to 9999); "" for a number outside that range.
std::string BaseNoteLogCode(long long n);
// "%" C NN YY MM ".log" for base note n and a date mm/dd/yy; "" when n has no code.
std::string PastLogName(long long n, std::string_view date);

}  // namespace store
