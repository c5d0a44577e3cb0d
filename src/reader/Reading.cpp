/*
 * Holds the reading position that the windows share and answers which responses belong to it,
 * which forum a response comes from and how a base note is headed. The view is referred to, not
 * owned, so it must outlive its use here.
 */
#include "reader/Reading.h"

namespace reader {

void Reading::setView(LogView& v) {
    m_view = &v;
    // Indices into the old view mean nothing in the new one. The filter and forums are kept.
    baseNote = 0;
    response = 0;
}

std::vector<std::size_t> Reading::shownResponses() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < m_view->responses.size(); ++i) {
        const ViewResponse& r = m_view->responses[i];
        // With forums set the base note no longer limits the list, but the author filter still
        // does.
        if ((r.baseNote == baseNote || !forums.empty()) && (filter.empty() || r.authorId == filter)) shown.push_back(i);
    }
    return shown;
}

Reading::Forum Reading::forumOf(std::size_t i) const {
    // An index beyond the list gets the view's own forum, answerable by default.
    return i < forums.size() ? forums[i] : Forum{m_view->forumId, m_view->forumTitle};
}

std::string Reading::forumCaption(std::size_t i) const {
    const Forum forum = forumOf(i);
    return forum.title + "(" + forum.id + ")";
}

std::string BaseHeading(const LogView& view, std::size_t baseNote, const std::string& beforeCount) {
    // Throws when the view has no such base note.
    const ViewBaseNote& b = view.baseNotes.at(baseNote);
    return "Notes " + std::to_string(b.number) + " " + b.title + " " + b.authorId + "(" + b.handle + beforeCount + " " +
           std::to_string(b.responses) + "件";
}

}  // namespace reader
