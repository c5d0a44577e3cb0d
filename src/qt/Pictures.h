#pragma once
// The pictures of picture buttons, drawn from their key, so no image files
// ship: "patrol" (telephone), "library" (books), "unread" (envelope with a
// star), "latest" (document), "past" (document with a clock), "mail"
// (envelope with a stamp), "file" (folder with a document). Any other key
// gets a neutral tile.
#include <string>

class QPainter;
class QRect;

namespace qtfront {

// Draws the picture scaled into box (designed on a 32 x 32 grid).
void DrawPicture(QPainter& painter, const std::string& key, const QRect& box);

}  // namespace qtfront
