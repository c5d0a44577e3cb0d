#pragma once
// The application's look: a Japanese UI font, the Fusion style with a calm
// light palette, and mnemonics always underlined.
class QApplication;

namespace qtfront {

// Applies the look once; later calls do nothing.
void ApplyLook(QApplication& app);

}  // namespace qtfront
