"""Contrast as the Web Content Accessibility Guidelines define it, measured by the
tests from drawn pixels, apart from the program's own rule."""


def luminance(rgb):
    """Relative luminance of an (r, g, b) colour of 0 to 255."""
    def linear(value):
        c = value / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    """From 1 (the same colour) to 21 (black on white)."""
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)
