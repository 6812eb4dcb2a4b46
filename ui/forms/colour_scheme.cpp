#include "ui/forms/colour_scheme.h"

#include "ui/os/this_os.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quilovanta {

namespace {

double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// `from` moved `step` / 255 of the way to `to`, channel by channel: the same hue, lighter
// towards white, darker towards black.
QColor towards(const QColor& from, const QColor& to, int step) {
    const auto channel = [step](int a, int b) { return a + (b - a) * step / 255; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The least change of `fixed` towards white or black, whichever can stand out more from
// `background`, that reaches kAimedContrast on it: none when the colour already does.
QColor legibleInItsHue(const QColor& fixed, const QColor& background) {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const bool lighten = contrastRatio(white, background) >= contrastRatio(black, background);
    const QColor end = lighten ? white : black;
    const double behind = relativeLuminance(background);
    for (int step = 0; step <= 255; ++step) {
        const QColor candidate = towards(fixed, end, step);
        const bool onTheFarSide = lighten == (relativeLuminance(candidate) > behind);
        if (onTheFarSide && contrastRatio(candidate, background) >= kAimedContrast)
            return candidate;
    }
    return end;
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColourScheme::ColourScheme(const QPalette& palette, bool highContrast)
    : text_(palette.color(QPalette::Active, QPalette::WindowText)), highContrast_(highContrast),
      keepsFixedColours_(false) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const bool light = relativeLuminance(window) >= relativeLuminance(text_);
    keepsFixedColours_ =
        !highContrast && light && contrastRatio(window, text_) < kHighContrastScheme;
}

ColourScheme ColourScheme::of(const QWidget* widget) {
    return ColourScheme(widget->palette(), this_os::highContrast());
}

QColor ColourScheme::textColour(const QColor& fixed, const QColor& background) const {
    if (keepsFixedColours_)
        return fixed;
    if (highContrast_ || fixed == QColor(Qt::black))
        return text_;
    return legibleInItsHue(fixed, background);
}

FixedTextColours::FixedTextColours(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void FixedTextColours::set(QWidget* control, const QColor& fixed) {
    fixed_.push_back({control, fixed});
    apply(fixed_.back());
}

bool FixedTextColours::eventFilter(QObject* watched, QEvent* event) {
    // A change of the desktop's scheme reaches the window as a change of the
    // application's palette, then of its own.
    if (watched == window_ && (event->type() == QEvent::PaletteChange ||
                               event->type() == QEvent::ApplicationPaletteChange))
        applyAll();
    return QObject::eventFilter(watched, event);
}

void FixedTextColours::apply(const Fixed& fixed) const {
    if (fixed.control.isNull())
        return;
    // The controls draw no background of their own: the window's shows behind them.
    const QColor background = window_->palette().color(QPalette::Active, QPalette::Window);
    const QColor colour = ColourScheme::of(window_).textColour(fixed.colour, background);
    QPalette palette = fixed.control->palette();
    palette.setColor(QPalette::WindowText, colour); // every colour group
    fixed.control->setPalette(palette);
}

void FixedTextColours::applyAll() const {
    for (const Fixed& fixed : fixed_)
        apply(fixed);
}

} // namespace quilovanta
