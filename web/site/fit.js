// A window keeps its designed layout and is scaled as a whole to the screen: smaller
// on a phone, so that nothing scrolls sideways, and larger on a wide screen.

const kMargin = 16;
const kLargest = 2;

function scaleFor(window) {
    const width = window.offsetWidth || 1;
    const height = window.offsetHeight || 1;
    const across = (document.documentElement.clientWidth - kMargin) / width;
    const down = (document.documentElement.clientHeight - kMargin) / height;
    return Math.max(0.25, Math.min(kLargest, across, Math.max(down, Math.min(1, across))));
}

let current = null;

export function fitToScreen(window) {
    current = window;
    window.style.zoom = "1";
    window.style.zoom = String(scaleFor(window));
}

addEventListener("resize", () => {
    if (current?.isConnected)
        fitToScreen(current);
});
