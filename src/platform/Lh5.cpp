/*
 * Packs and unpacks the -lh5- format, which combines matches in an 8 KB window with Huffman codes
 * per block. Lh5Compress asks Matcher for earlier copies, gathers literals and matches as tokens,
 * and SendBlock writes each full batch with its own three tables: T codes the lengths of C, C
 * codes literals and match lengths, P codes distances. Lh5Decompress reads the tables in that same
 * order and rebuilds the output, using what it has already written as the window. Each writer
 * function has a reading counterpart, and the two must change together.
 */
#include "platform/Lh5.h"

#include "platform/Huffman.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace platform::lha {
namespace {

constexpr int kWindow = 8192;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
// 256 + 256 - 3 + 1 = 510 codes: 0 to 255 are literals, 256 to 509 are match lengths 3 to 256.
constexpr int kCodes = 256 + kMaxMatch - kMinMatch + 1;  // C: literals and match lengths
// The largest distance - 1 is 8191, which has 13 bits, so the classes run from 0 to 13.
constexpr int kDistanceClasses = 14;                     // P
// Three symbols for runs of zeros, then 3 to 18 for the lengths 1 to 16.
constexpr int kLengthSymbols = 19;                       // T
constexpr int kCountBits = 9, kDistanceBits = 4, kLengthBits = 5;
constexpr int kBlockCodes = 16384;
constexpr int kChainLimit = 256;

class BitWriter {
public:
    // Sends the lowest count bits of value, highest first; a count of 0 writes nothing.
    void put(int count, std::uint32_t value) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = static_cast<std::uint8_t>((m_byte << 1) | ((value >> i) & 1));
            if (++m_bits == 8) flushByte();
        }
    }
    // Fills the last byte with zero bits and moves the output away, so the writer is finished
    // after this call.
    std::string finish() {
        if (m_bits > 0) {
            m_byte = static_cast<std::uint8_t>(m_byte << (8 - m_bits));
            flushByte();
        }
        return std::move(m_out);
    }

private:
    void flushByte() {
        m_out.push_back(static_cast<char>(m_byte));
        m_byte = 0;
        m_bits = 0;
    }
    std::string m_out;
    std::uint8_t m_byte = 0;
    int m_bits = 0;
};

class BitReader {
public:
    explicit BitReader(std::string_view in) : m_in(in) {}
    int bit() {
        std::size_t byte = m_pos >> 3;
        // Past the end every bit reads as 0, so the table readers need no check per bit; overrun()
        // tells the caller afterwards.
        int b = byte < m_in.size() ? (static_cast<unsigned char>(m_in[byte]) >> (7 - (m_pos & 7))) & 1 : 0;
        ++m_pos;
        return b;
    }
    std::uint32_t bits(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) v = (v << 1) | static_cast<std::uint32_t>(bit());
        return v;
    }
    // A stream that reads well past its end is damaged.
    bool overrun() const { return m_pos > (m_in.size() + 8) * 8; }

private:
    std::string_view m_in;
    std::size_t m_pos = 0;
};

struct Token {
    std::uint16_t code;      // literal byte, or 253 + match length
    std::uint16_t distance;  // distance - 1 of a match
};

// The number of bits in distance - 1. Distance 1 gives class 0; distance 6 gives 5, binary 101, so
// class 3.
int DistanceClass(int distanceMinusOne) { return std::bit_width(static_cast<unsigned>(distanceMinusOne)); }

int UsedSymbols(const std::vector<std::uint32_t>& freq) {
    return static_cast<int>(std::count_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f != 0; }));
}

// Returns 0 when nothing is used, which gives a block without matches a valid P table of one
// symbol.
int FirstUsed(const std::vector<std::uint32_t>& freq) {
    auto it = std::find_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f != 0; });
    return it == freq.end() ? 0 : static_cast<int>(it - freq.begin());
}

std::size_t TrimmedCount(const std::vector<std::uint8_t>& lengths) {
    std::size_t n = lengths.size();
    while (n > 0 && lengths[n - 1] == 0) --n;
    return n;
}

// The T symbols that code the C lengths: 0 one zero, 1 a run of 3-18 zeros
// (4 bits), 2 a run of 20 or more (9 bits), k + 2 a length k.
template <typename Emit>
void ForEachLengthSymbol(const std::vector<std::uint8_t>& cLengths, Emit emit) {
    // Zeros at the end are left out, because the count written before the lengths tells the reader
    // where to stop.
    std::size_t n = TrimmedCount(cLengths);
    for (std::size_t i = 0; i < n;) {
        if (cLengths[i] != 0) {
            emit(cLengths[i++] + 2, 0, 0);
            continue;
        }
        int run = 0;
        while (i < n && cLengths[i] == 0) ++i, ++run;
        if (run <= 2) {
            for (int k = 0; k < run; ++k) emit(0, 0, 0);
        } else if (run <= 18) {
            // A run of 19 falls between the two run symbols, which cover 3 to 18 and 20 or more,
            // so it is sent as one zero and a run of 18.
            emit(1, 4, run - 3);
        } else if (run == 19) {
            emit(0, 0, 0);
            emit(1, 4, 15);
        } else {
            emit(2, kCountBits, run - 20);
        }
    }
}

// A T or P table: count, then each length (3 bits, or 7 and more as "111",
// one 1 per step above 7 and a closing 0); after `special` lengths, 2 bits of
// zeros to skip.
void WriteSmallTable(BitWriter& out, const std::vector<std::uint8_t>& lengths, int countBits, std::size_t special) {
    std::size_t n = TrimmedCount(lengths);
    out.put(countBits, static_cast<std::uint32_t>(n));
    for (std::size_t i = 0; i < n;) {
        // Length 7 is sent as 4 bits, 1110, and length 9 as 6 bits, 111110.
        int k = lengths[i++];
        if (k <= 6)
            out.put(3, static_cast<std::uint32_t>(k));
        else
            out.put(k - 3, (1u << (k - 3)) - 2);
        // i is at least 1 here, so a special of 0 turns the skip off, as the P table needs. For
        // the T table it is 3, and up to three zero lengths at symbols 3 to 5 are replaced by
        // their number.
        if (i == special) {
            std::size_t zeros = 0;
            while (i < 6 && (i >= n || lengths[i] == 0) && zeros < 3) ++i, ++zeros;
            out.put(2, static_cast<std::uint32_t>(zeros));
        }
    }
}

struct Table {
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint16_t> codes;
    void put(BitWriter& out, int symbol) const {
        // Empty lengths mean a table of one symbol, which the reader knows without any bits.
        if (!lengths.empty() && lengths[symbol] != 0) out.put(lengths[symbol], codes[symbol]);
    }
};

// Writes a T or P table and returns its codes (no bits when it has one symbol).
Table SendSmallTable(BitWriter& out, const std::vector<std::uint32_t>& freq, int countBits, std::size_t special) {
    if (UsedSymbols(freq) < 2) {
        // A count of 0 tells the reader that the next field is the one symbol instead of a list of
        // lengths.
        out.put(countBits, 0);
        out.put(countBits, static_cast<std::uint32_t>(FirstUsed(freq)));
        return {};
    }
    Table t{CodeLengths(freq), {}};
    t.codes = CanonicalCodes(t.lengths);
    WriteSmallTable(out, t.lengths, countBits, special);
    return t;
}

// Goes over the tokens twice, first to count symbols and then to write them, since the tables must
// precede the data. The number of tokens must be from 1 to 65535 to fit its 16-bit field.
void SendBlock(BitWriter& out, const std::vector<Token>& tokens) {
    std::vector<std::uint32_t> cFreq(kCodes, 0), pFreq(kDistanceClasses, 0);
    for (const Token& t : tokens) {
        ++cFreq[t.code];
        if (t.code >= 256) ++pFreq[DistanceClass(t.distance)];
    }
    out.put(16, static_cast<std::uint32_t>(tokens.size()));

    Table c;
    // With a single C symbol there are no lengths to code, so the T table is a dummy. The input
    // "aa" makes two equal literals: 16 bits of count, 10 for T, 18 for C, 8 for P and none for
    // the data, 52 bits in 7 bytes.
    if (UsedSymbols(cFreq) < 2) {
        out.put(kLengthBits, 0);
        out.put(kLengthBits, 0);
        out.put(kCountBits, 0);
        out.put(kCountBits, static_cast<std::uint32_t>(FirstUsed(cFreq)));
    } else {
        c.lengths = CodeLengths(cFreq);
        c.codes = CanonicalCodes(c.lengths);
        std::vector<std::uint32_t> tFreq(kLengthSymbols, 0);
        // This pass only counts the T symbols; the second one below writes them. Both must produce
        // the same sequence, or a symbol could lack a code.
        ForEachLengthSymbol(c.lengths, [&](int symbol, int, int) { ++tFreq[symbol]; });
        Table t = SendSmallTable(out, tFreq, kLengthBits, 3);
        out.put(kCountBits, static_cast<std::uint32_t>(TrimmedCount(c.lengths)));
        ForEachLengthSymbol(c.lengths, [&](int symbol, int extraBits, int extra) {
            t.put(out, symbol);
            out.put(extraBits, static_cast<std::uint32_t>(extra));
        });
    }
    Table p = SendSmallTable(out, pFreq, kDistanceBits, 0);

    for (const Token& t : tokens) {
        c.put(out, t.code);
        if (t.code < 256) continue;
        int cls = DistanceClass(t.distance);
        p.put(out, cls);
        // The top bit follows from the class, so only the bits below it are sent. For distance 6,
        // class 3 is followed by 5 - 4 = 1 in two bits. Classes 0 and 1 stand for a single
        // distance each.
        if (cls > 1) out.put(cls - 1, t.distance - (1u << (cls - 1)));
    }
}

struct Match {
    int length = 0;  // 0: none
    int distance = 0;
};

// Finds earlier copies through chains of positions with the same three-byte hash. m_head holds the
// newest position per hash, and m_prev, a ring of one window, holds the one before it. Positions
// must be inserted in rising order, and pos only after find(pos), or the search would meet pos
// itself at distance 0.
class Matcher {
public:
    explicit Matcher(std::string_view data) : m_data(data), m_head(1 << 15, -1), m_prev(kWindow, -1) {}

    // The longest earlier match at pos within the window, of at least kMinMatch bytes.
    Match find(int pos) const {
        int best = 0, bestDistance = 0;
        int limit = std::min<int>(kMaxMatch, static_cast<int>(m_data.size()) - pos);
        if (limit < kMinMatch) return {};
        int chain = kChainLimit;
        // Walks from the newest position to older ones. It stops at the window's edge, where ring
        // slots get reused, and after kChainLimit candidates, which bounds the time on repetitive
        // data.
        for (int cand = m_head[Hash(pos)]; cand >= 0 && pos - cand <= kWindow && chain-- > 0;
             cand = m_prev[cand % kWindow]) {
            // A longer match must agree at offset best, so one comparison rejects most losers.
            // best stays below limit here, which keeps both indexes inside the data.
            if (m_data[cand + best] != m_data[pos + best]) continue;
            int len = 0;
            while (len < limit && m_data[cand + len] == m_data[pos + len]) ++len;
            // Only a strictly longer match replaces the best, so equal lengths keep the nearest
            // one. Hash collisions end up with a short len and are sorted out by the minimum at
            // the end.
            if (len > best) {
                best = len;
                bestDistance = pos - cand;
                if (len == limit) break;
            }
        }
        return best >= kMinMatch ? Match{best, bestDistance} : Match{};
    }

    void insert(int pos) {
        // Hash reads three bytes, so the last two positions are never entered.
        if (pos + kMinMatch > static_cast<int>(m_data.size())) return;
        int h = Hash(pos);
        m_prev[pos % kWindow] = m_head[h];
        m_head[h] = pos;
    }

private:
    int Hash(int pos) const {
        auto b = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(m_data[pos + i])); };
        return static_cast<int>(((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & 0x7FFF);
    }

    std::string_view m_data;
    std::vector<int> m_head, m_prev;
};

// A table: its count, then either (count 0) its one symbol or the lengths
// that `readLengths` reads for the count; false when damaged.
template <typename ReadLengths>
bool ReadTable(BitReader& in, HuffmanDecoder& table, int symbols, int countBits, ReadLengths readLengths) {
    int n = static_cast<int>(in.bits(countBits));
    if (n == 0) {
        int symbol = static_cast<int>(in.bits(countBits));
        // The field can hold more values than there are symbols, so a symbol out of range is
        // refused.
        if (symbol >= symbols) return false;
        table.single(symbol);
        return true;
    }
    // The lengths vector has room for symbols entries, and this check keeps readLengths inside it.
    if (n > symbols) return false;
    std::vector<std::uint8_t> lengths(symbols, 0);
    return readLengths(n, lengths) && table.build(lengths);
}

// The lengths of a T or P table, as WriteSmallTable writes them.
bool ReadSmallTable(BitReader& in, HuffmanDecoder& table, int symbols, int countBits, int special) {
    return ReadTable(in, table, symbols, countBits, [&](int n, std::vector<std::uint8_t>& lengths) {
        for (int i = 0; i < n;) {
            int k = static_cast<int>(in.bits(3));
            // Starting from 7, every further 1 bit adds one, up to the longest allowed code.
            if (k == 7)
                while (in.bit() == 1)
                    if (++k > kMaxCodeLength) return false;
            lengths[i++] = static_cast<std::uint8_t>(k);
            // A special of -1 never matches, so the P table reads no skip field. The skipped zeros
            // may pass n, but not the end of the vector.
            if (i == special) {
                int zeros = static_cast<int>(in.bits(2));
                while (zeros-- > 0 && i < symbols) lengths[i++] = 0;
            }
        }
        return true;
    });
}

// The C lengths, coded with the T table.
bool ReadCodeTable(BitReader& in, const HuffmanDecoder& t, HuffmanDecoder& c) {
    return ReadTable(in, c, kCodes, kCountBits, [&](int n, std::vector<std::uint8_t>& lengths) {
        for (int i = 0; i < n;) {
            int symbol = t.decode(in);
            if (symbol < 0) return false;
            if (symbol > 2) {
                lengths[i++] = static_cast<std::uint8_t>(symbol - 2);
                continue;
            }
            // The vector starts out as zeros, so a run only moves i forward. A run that passes the
            // announced count is damage.
            int run = symbol == 0   ? 1
                      : symbol == 1 ? static_cast<int>(in.bits(4)) + 3
                                    : static_cast<int>(in.bits(kCountBits)) + 20;
            if (i + run > n) return false;
            i += run;
        }
        return true;
    });
}

}  // namespace

// Tokens collect over the whole input and go out in blocks. Empty input yields an empty string
// with no block at all.
std::string Lh5Compress(std::string_view data) {
    BitWriter out;
    Matcher matcher(data);
    std::vector<Token> tokens;
    // A pass can add up to 253 literals while its match grows from 3 to 256, and then the match
    // itself. A block may therefore exceed kBlockCodes slightly, which still fits the reserved
    // space and the 16-bit count.
    tokens.reserve(kBlockCodes + kMaxMatch);
    int size = static_cast<int>(data.size());
    for (int pos = 0; pos < size;) {
        Match m = matcher.find(pos);
        matcher.insert(pos);
        // Lazy matching: while the next byte starts a longer match, send a literal.
        while (m.length > 0 && m.length < kMaxMatch) {
            Match next = matcher.find(pos + 1);
            // A match of 3 here and one of 4 at the next byte gives a literal and the match of 4.
            // An equal length is not worth the extra literal.
            if (next.length <= m.length) break;
            tokens.push_back({static_cast<unsigned char>(data[pos]), 0});
            matcher.insert(++pos);
            m = next;
        }
        if (m.length == 0) {
            tokens.push_back({static_cast<unsigned char>(data[pos++]), 0});
        } else {
            tokens.push_back(
                {static_cast<std::uint16_t>(256 + m.length - kMinMatch), static_cast<std::uint16_t>(m.distance - 1)});
            // The first byte is already inserted, so this starts at 1. The covered bytes have to
            // be entered too, so that later matches can begin inside this one.
            for (int k = 1; k < m.length; ++k) matcher.insert(pos + k);
            pos += m.length;
        }
        if (tokens.size() >= kBlockCodes) {
            SendBlock(out, tokens);
            tokens.clear();
        }
    }
    if (!tokens.empty()) SendBlock(out, tokens);
    return out.finish();
}

// Returns exactly size bytes, or nothing when the stream is damaged. A size of 0 gives an empty
// string without reading.
std::optional<std::string> Lh5Decompress(std::string_view packed, std::size_t size) {
    BitReader in(packed);
    std::string out;
    // Limits the first allocation by the packed length, so a wrong size from a damaged header does
    // not reserve huge memory.
    out.reserve(std::min<std::size_t>(size, packed.size() * 64 + 1024));
    HuffmanDecoder t, c, p;
    while (out.size() < size) {
        std::uint32_t codes = in.bits(16);
        // An empty block would make no progress, and zeros read past the end look like one, so it
        // counts as damage. The tables must be read in this order, since C is coded with T.
        if (codes == 0 || !ReadSmallTable(in, t, kLengthSymbols, kLengthBits, 3) || !ReadCodeTable(in, t, c) ||
            !ReadSmallTable(in, p, kDistanceClasses, kDistanceBits, -1))
            return std::nullopt;
        for (std::uint32_t k = 0; k < codes && out.size() < size; ++k) {
            int code = c.decode(in);
            if (code < 0 || in.overrun()) return std::nullopt;
            if (code < 256) {
                out.push_back(static_cast<char>(code));
                continue;
            }
            int cls = p.decode(in);
            if (cls < 0) return std::nullopt;
            // Reverses the split made in SendBlock: class 3 with extra bits 01 gives 4 + 1 + 1 =
            // 6.
            std::size_t distance = cls == 0 ? 1 : (std::size_t(1) << (cls - 1)) + in.bits(cls - 1) + 1;
            std::size_t len = static_cast<std::size_t>(code) - 256 + kMinMatch;
            // A match may not reach back before the first output byte, nor run past the expected
            // size.
            if (distance > out.size() || out.size() + len > size) return std::nullopt;
            // Copies byte by byte because source and target may overlap: distance 1 repeats the
            // last byte len times.
            for (std::size_t i = 0; i < len; ++i) out.push_back(out[out.size() - distance]);
        }
    }
    return out;
}

}  // namespace platform::lha
