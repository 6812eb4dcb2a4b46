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


def pixels_in(pixel, width, height, box):
    """The pixels of `box` (x, y, w, h) of a picture `width` by `height`, cut to the
    picture, where `pixel(x, y)` gives one as (r, g, b)."""
    x, y, w, h = box
    return [pixel(px, py)
            for py in range(max(y, 0), min(y + h, height))
            for px in range(max(x, 0), min(x + w, width))]


def text_colours(pixels):
    """What a text among `pixels` is drawn in: the colour most of them have, taken for
    its background, and the one that stands out from it the most."""
    background = max(set(pixels), key=pixels.count)
    strongest = max(pixels, key=lambda p: contrast(p, background))
    return background, strongest
