#include "ui/forms/colour_scheme.h"

#include "ui/os/this_os.h"

#include <QEvent>
#include <QWidget>

namespace quilovanta {

namespace {

behaviour::Rgb rgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

} // namespace

double relativeLuminance(const QColor& colour) {
    return behaviour::relativeLuminance(rgbOf(colour));
}

double contrastRatio(const QColor& first, const QColor& second) {
    return behaviour::contrastRatio(rgbOf(first), rgbOf(second));
}

ColourScheme::ColourScheme(const QPalette& palette, bool highContrast)
    : rule_(rgbOf(palette.color(QPalette::Active, QPalette::Window)),
            rgbOf(palette.color(QPalette::Active, QPalette::WindowText)), highContrast) {}

ColourScheme ColourScheme::of(const QWidget* widget) {
    return ColourScheme(widget->palette(), this_os::highContrast());
}

QColor ColourScheme::textColour(const QColor& fixed, const QColor& background) const {
    const behaviour::Rgb colour = rule_.textColour(rgbOf(fixed), rgbOf(background));
    return QColor(colour.red, colour.green, colour.blue);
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
