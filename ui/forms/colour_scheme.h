#pragma once

#include "behaviour/colour_rule.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <vector>

class QWidget;

namespace quilovanta {

// The contrast of two colours (see behaviour/colour_rule.h), for Qt's colours.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);
using behaviour::kAimedContrast;
using behaviour::kHighContrastScheme;
using behaviour::kLegibleContrast;

// The colour scheme a window is drawn in, and the rule of behaviour/colour_rule.h for
// the text colours the windows fix.
class ColourScheme {
public:
    ColourScheme(const QPalette& palette, bool highContrast);
    // The scheme of `widget`'s palette, with what the system says of high contrast.
    static ColourScheme of(const QWidget* widget);

    // True when the fixed colours are drawn as they are.
    bool keepsFixedColours() const { return rule_.keepsFixedColours(); }
    // The colour to draw text of the fixed colour `fixed` in, on `background`.
    QColor textColour(const QColor& fixed, const QColor& background) const;

private:
    behaviour::ColourRule rule_;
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
