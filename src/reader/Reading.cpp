#include "reader/Reading.h"

namespace reader {

std::vector<std::size_t> Reading::shownResponses() const {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < view.responses.size(); ++i) {
        const ViewResponse& r = view.responses[i];
        if (r.baseNote == baseNote && (filter.empty() || r.authorId == filter)) shown.push_back(i);
    }
    return shown;
}

std::string BaseHeading(const LogView& view, std::size_t baseNote, const std::string& beforeCount) {
    const ViewBaseNote& b = view.baseNotes.at(baseNote);
    return "Notes " + std::to_string(b.number) + " " + b.title + " " + b.authorId + "(" + b.handle + beforeCount + " " +
           std::to_string(b.responses) + "件";
}

}  // namespace reader
