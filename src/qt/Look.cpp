/*
 * Gives the whole application one appearance. ApplyLook is the way in: it marks the application
 * object as done, then installs a Fusion style wrapped to keep shortcut letters underlined, the
 * colours from CalmPalette and the font from JapaneseFont. The mark and the look both live on the
 * QApplication, so that object must exist before the call.
 */
#include "qt/Look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace qtfront {

namespace {

constexpr int kPointSize = 10;

// Mnemonics are how the keyboard reaches every control here, so they are
// always shown, not only while Alt is held.
class UnderlinedShortcuts : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_UnderlineShortcut) return 1;
        // Other hints go on to the wrapped base style, so the rest of its behaviour stays as it
        // is.
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QPalette CalmPalette() {
    QPalette p;
    const QColor text(0x1e, 0x1e, 0x1e);
    const QColor disabled(0x9a, 0x9a, 0x94);
    p.setColor(QPalette::Window, QColor(0xee, 0xee, 0xea));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf0));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xe6, 0xe6, 0xe1));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xf4, 0xf4, 0xf0));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb0));
    p.setColor(QPalette::Dark, QColor(0x8a, 0x8a, 0x84));
    p.setColor(QPalette::Shadow, QColor(0x5a, 0x5a, 0x55));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe0));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(0x2a, 0x5d, 0xb0));
    p.setColor(QPalette::PlaceholderText, disabled);
    // The calls above set a colour for the active, inactive and disabled groups at once, so these
    // disabled colours must come after them or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf2, 0xf2, 0xee));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xa8, 0xb8, 0xcc));
    return p;
}

// The first Japanese UI family installed, at the application's size.
QFont JapaneseFont() {
    const QStringList installed = QFontDatabase::families();
    QFont font = QApplication::font();
    // IPAGothic first: its fixed pitch keeps the service's column-formatted list lines aligned.
    for (const char* family : {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP"}) {
        if (installed.contains(QString::fromLatin1(family))) {
            font.setFamily(QString::fromLatin1(family));
            break;
        }
    }
    // If none of the families is installed, the font keeps the application's own family and
    // changes only in size.
    font.setPointSize(kPointSize);
    return font;
}

}  // namespace

void ApplyLook(QApplication& app) {
    constexpr const char* kApplied = "quillbayLook";
    if (app.property(kApplied).toBool()) return;
    app.setProperty(kApplied, true);
    // The proxy takes ownership of the Fusion style and the application takes ownership of the
    // proxy, so neither is deleted here.
    app.setStyle(new UnderlinedShortcuts(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setPalette(CalmPalette());
    app.setFont(JapaneseFont());
}

}  // namespace qtfront
