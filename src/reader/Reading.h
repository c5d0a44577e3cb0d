#pragma once
// What the reader windows share while a log view is read: the current base
// note and response and the speaker filter.
#include <cstddef>
#include <string>
#include <vector>

#include "reader/LogView.h"

namespace reader {

struct Reading {
    explicit Reading(LogView& v) : m_view(&v) {}

    LogView& view() const { return *m_view; }
    // A view rebuilt from another log; reading starts again at its first base note.
    void setView(LogView& v);

    std::size_t baseNote = 0;  // index into view.baseNotes
    std::size_t response = 0;  // index into view.responses
    std::string filter;        // an author ID; "" for none

    // A reading across forums (the hits of a search) gives each response its
    // forum; 前へ and 後へ then go through all responses in view order.
    struct Forum {
        std::string id, title;
        bool answerable = true;  // a forum's message, not a mail or a bulletin
    };
    std::vector<Forum> forums;  // by response; empty: the view's forum for all
    // The forum of response i and its caption, title "(" ID ")".
    Forum forumOf(std::size_t i) const;
    std::string forumCaption(std::size_t i) const;

    const ViewBaseNote& base() const { return m_view->baseNotes.at(baseNote); }
    // The responses of the current base note (of the filtered author while a
    // filter is set), in view order.
    std::vector<std::size_t> shownResponses() const;

private:
    LogView* m_view;
};

// "Notes 3 題名 QLB00001(山田)" and the response count with "件"; numbers with their
// leading blank, `beforeCount` between the handle's ")" and the count.
std::string BaseHeading(const LogView& view, std::size_t baseNote, const std::string& beforeCount = ")");

}  // namespace reader
