#pragma once
// The fonts the windows are drawn with: the system's UI font (the message
// font of the desktop settings), and the display fonts asked for by family
// and size, and the measures of text in them.
#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace win32front {

struct Size {
    int width = 0, height = 0;
};

// The width of the digit 0 and the height of a line.
struct FontMeasures {
    int charWidth = 8;
    int lineHeight = 16;
};

class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    HFONT ui() const { return m_ui; }
    // The family at the size in points; an empty family or no size takes the UI font's.
    HFONT font(const std::string& family, double pointSize);

private:
    HFONT m_ui = nullptr;
    LOGFONTW m_uiLog{};
    std::map<std::pair<std::wstring, int>, HFONT> m_made;
};

FontMeasures MeasuresOf(HFONT font);
// The size of a text drawn in the font: its lines as they break at CR LF, and,
// with a width, wrapped at it. Captions draw "&" as the mark of a mnemonic.
Size TextSize(HFONT font, const std::wstring& text, int wrapWidth = 0, bool caption = false);

}  // namespace win32front
