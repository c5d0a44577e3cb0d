/*
 * Decodes the summary anew on each call when m_texts is set.
 */
#include "reader/ResponseSummary.h"

#include "reader/MessageBuffer.h"
#include "reader/MessageTexts.h"

namespace reader {

std::string ResponseSummary::text() const { return m_texts ? Cp932Summary(m_texts->bytes(m_message)) : m_text; }

}  // namespace reader
