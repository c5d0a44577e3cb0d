#pragma once
// A response's summary as its list shows it: given as text, or, in the fast
// mode, decoded only when asked from the shown text kept in memory, so that
// building the view decodes none of it.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace reader {

class MessageTexts;

class ResponseSummary {
public:
    ResponseSummary() = default;
    ResponseSummary(std::string text) : m_text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    // The summary of response m's shown text in `texts`, which must outlive it.
    ResponseSummary(const MessageTexts& texts, std::size_t m) : m_texts(&texts), m_message(m) {}

    std::string text() const;

    friend bool operator==(const ResponseSummary& a, std::string_view b) { return a.text() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ResponseSummary& s) { return out << s.text(); }

private:
    std::string m_text;
    const MessageTexts* m_texts = nullptr;
    std::size_t m_message = 0;
};

}  // namespace reader
