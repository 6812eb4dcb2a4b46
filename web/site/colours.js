// The design's fixed text colours in the page's colour scheme, by the program's own
// rule: exact in the light scheme they were chosen for, legible on the window in any
// other. The stylesheet draws them from the custom properties set here.

import { Colour } from "./program.js";

const kFixed = { black: Colour.black, red: Colour.red, desktop: Colour.desktop, grey: Colour.grey };

function rgb(value) {
    return parseInt(value.trim().slice(1), 16);
}

function hex(value) {
    return `#${value.toString(16).padStart(6, "0")}`;
}

export function applyColourRule(exports) {
    const root = document.documentElement;
    const style = getComputedStyle(root);
    const window = rgb(style.getPropertyValue("--window-bg"));
    const text = rgb(style.getPropertyValue("--window-text"));
    const highContrast = matchMedia("(forced-colors: active)").matches ? 1 : 0;
    for (const [name, colour] of Object.entries(kFixed))
        root.style.setProperty(`--fore-${name}`, hex(exports.quilovanta_text_colour(colour, window, text, highContrast)));
}

// Follows the system's scheme while the page is open.
export function followColourScheme(exports) {
    applyColourRule(exports);
    for (const query of ["(prefers-color-scheme: dark)", "(forced-colors: active)"])
        matchMedia(query).addEventListener("change", () => applyColourRule(exports));
}
