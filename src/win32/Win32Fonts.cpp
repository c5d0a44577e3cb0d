/*
 * Makes and keeps the fonts of the windows and measures text in them. The constructor reads the
 * system's message font, and each display font starts as a copy of it with another face or height.
 * Fonts made once are found again by face and height. The measuring functions borrow the screen's
 * device context and put its old font back.
 */
#include "win32/Win32Fonts.h"

#include "win32/Win32Text.h"

namespace win32front {

FontSet::FontSet() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        m_uiLog = metrics.lfMessageFont;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof m_uiLog, &m_uiLog);
    }
    m_ui = CreateFontIndirectW(&m_uiLog);
}

FontSet::~FontSet() {
    // The set owns its fonts: callers must not delete them or use them after it is gone.
    for (auto& [key, font] : m_made) DeleteObject(font);
    DeleteObject(m_ui);
}

HFONT FontSet::font(const std::string& family, double pointSize) {
    LOGFONTW log = m_uiLog;
    if (!family.empty()) {
        // The face name field holds 32 characters with the closing null, so longer names are cut
        // to 31.
        const std::wstring face = Wide(family).substr(0, LF_FACESIZE - 1);
        wcscpy(log.lfFaceName, face.c_str());
        log.lfCharSet = DEFAULT_CHARSET;
    }
    if (pointSize > 0) {
        HDC screen = GetDC(nullptr);
        // Negative asks for the character height without the internal leading. Sizes count in
        // tenths of a point, hence 720: 9 points at 96 dots per inch give 90 * 96 / 720 = 12.
        log.lfHeight = -MulDiv(static_cast<int>(pointSize * 10 + 0.5), GetDeviceCaps(screen, LOGPIXELSY), 720);
        ReleaseDC(nullptr, screen);
    }
    const auto key = std::make_pair(std::wstring(log.lfFaceName), static_cast<int>(log.lfHeight));
    if (family.empty() && log.lfHeight == m_uiLog.lfHeight) return m_ui;
    auto found = m_made.find(key);
    if (found != m_made.end()) return found->second;
    HFONT made = CreateFontIndirectW(&log);
    m_made[key] = made;
    return made;
}

FontMeasures MeasuresOf(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SIZE zero{};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {static_cast<int>(zero.cx), static_cast<int>(tm.tmHeight + tm.tmExternalLeading)};
}

Size TextSize(HFONT font, const std::wstring& text, int wrapWidth, bool caption) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, wrapWidth > 0 ? wrapWidth : 32767, 0};
    UINT flags = DT_CALCRECT | DT_LEFT | DT_EXPANDTABS;
    if (!caption) flags |= DT_NOPREFIX;
    if (wrapWidth > 0) flags |= DT_WORDBREAK;
    // Empty text is measured as a space to get a line's height; its width is returned as 0.
    const std::wstring shown = text.empty() ? std::wstring(L" ") : WithCrLf(text);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &r, flags);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {text.empty() ? 0 : static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
}

}  // namespace win32front
