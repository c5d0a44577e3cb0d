#pragma once
// The pictures of picture buttons, drawn with GDI from their key, so no image
// files ship: "patrol" (telephone), "library" (books), "unread" (envelope with
// a star), "latest" (document), "past" (document with a clock), "mail"
// (envelope with a stamp), "file" (folder with a document). Any other key gets
// a neutral tile.
#include <windows.h>

#include <string>

namespace win32front {

// Draws the picture scaled into box (designed on a 32 x 32 grid); grey for a
// button that cannot be pressed.
void DrawPicture(HDC dc, const std::string& key, const RECT& box, bool grey);

}  // namespace win32front
