#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <vector>

class QWidget;

namespace quilovanta {

// The contrast of two colours, from 1 (the same) to 21 (black on white), after the
// relative luminance the Web Content Accessibility Guidelines define; 4.5 is what they
// ask of ordinary text.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);
inline constexpr double kLegibleContrast = 4.5;
// What a changed colour aims at: a little above kLegibleContrast, because the smoothed
// edges of thin strokes draw a glyph a shade closer to its background than its colour.
inline constexpr double kAimedContrast = 5.0;
// A scheme whose text reads on its window at this or more is a high-contrast one, black
// on white or white on black, whether or not the system says so (Wine never does).
inline constexpr double kHighContrastScheme = 20.5;

// The colour scheme a window is drawn in, and the one rule for the few text colours the
// windows fix (the black labels, the red and the desktop-coloured counts).
//
// A light scheme of ordinary contrast (its window lighter than its text, which reads on
// it at less than kHighContrastScheme) that the system does not call high contrast is
// the one the fixed colours were chosen for: there each stays exactly as it is. In any
// other scheme, dark or high contrast:
//   - black text takes the scheme's own text colour;
//   - on a system that reports high contrast every fixed text colour does the same, as
//     such a system expects a program to draw text in its colours;
//   - otherwise a fixed colour keeps its hue and is lightened or darkened, towards white
//     or black, just as far as it takes to reach kAimedContrast on its background.
class ColourScheme {
public:
    ColourScheme(const QPalette& palette, bool highContrast);
    // The scheme of `widget`'s palette, with what the system says of high contrast.
    static ColourScheme of(const QWidget* widget);

    // True when the fixed colours are drawn as they are.
    bool keepsFixedColours() const { return keepsFixedColours_; }
    // The colour to draw text of the fixed colour `fixed` in, on `background`.
    QColor textColour(const QColor& fixed, const QColor& background) const;

private:
    QColor text_;
    bool highContrast_;
    bool keepsFixedColours_;
};

// Gives controls of one window fixed text colours, through the rule of ColourScheme,
// and gives them again whenever the window's colour scheme changes while it is open. A
// child of the window.
class FixedTextColours final : public QObject {
public:
    explicit FixedTextColours(QWidget* window);

    // Draws `control`'s text in `fixed`, as far as the scheme lets it.
    void set(QWidget* control, const QColor& fixed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fixed {
        QPointer<QWidget> control;
        QColor colour;
    };
    void apply(const Fixed& fixed) const;
    void applyAll() const;

    QWidget* const window_;
    std::vector<Fixed> fixed_;
};

} // namespace quilovanta
