// The page: runs the program, draws its open window, and does for it what a desktop
// does: the message box, the help, a screen reader's announcements, the window's title,
// and the end of the program.

import { loadModule, FirstWindow, Program, Window, Event } from "./program.js";
import { FormView } from "./form_view.js";
import { Announcer } from "./announcer.js";
import { fitToScreen } from "./fit.js";
import { followColourScheme } from "./colours.js";

const desktop = document.getElementById("escriptori");
const ended = document.getElementById("acabat");
const announcer = new Announcer(document.getElementById("anunci"));
const messageBox = document.getElementById("missatge");

let program = null;
let view = null;

// The seed of the game's draws, from the system's random source.
function newSeed() {
    return crypto.getRandomValues(new BigUint64Array(1))[0];
}

function closeView() {
    if (!view)
        return;
    if (view.root instanceof HTMLDialogElement && view.root.open)
        view.root.close();
    view.root.remove();
    view = null;
}

// Draws the open window when it is not the one drawn already.
function showOpenWindow() {
    const kind = program.window();
    if (view && view.kind === kind)
        return;
    closeView();
    if (kind === Window.none) {
        endProgram();
        return;
    }
    view = new FormView(program, kind, takeEvents);
    desktop.append(view.root);
    document.title = program.caption();
    view.show();
    fitToScreen(view.root);
}

// Applies, in order, what the last input raised; the focus's moves only when
// `followFocus`.
function takeEvents(followFocus = true) {
    for (let event = program.nextEvent(); event; event = program.nextEvent()) {
        const drawn = view && event.window === view.kind && program.window() === view.kind;
        switch (event.kind) {
        case Event.caption:
            if (drawn) {
                view.captionChanged();
                document.title = program.caption();
            }
            break;
        case Event.control:
            if (drawn)
                view.controlChanged(event.control, event.property);
            break;
        case Event.menu:
            if (drawn)
                view.menuChanged(event.menu);
            break;
        case Event.focus:
            if (drawn && followFocus && !messageBox.open)
                view.focusMoved(event.control);
            break;
        case Event.announce:
            announcer.announce(event.text);
            break;
        case Event.silence:
            announcer.silence();
            break;
        case Event.message:
            showMessage(event.title, event.text);
            break;
        case Event.help:
            showHelp(event.text);
            break;
        default:
            break; // windows opening and closing: drawn from the state below
        }
    }
    showOpenWindow();
}

// The message box: modal over the window; OK gives the focus back to it.
function showMessage(title, text) {
    document.getElementById("missatge-titol").textContent = title;
    document.getElementById("missatge-text").textContent = text;
    messageBox.showModal();
    document.getElementById("missatge-ok").focus();
}

messageBox.addEventListener("close", () => view?.restoreFocus());

// The help: the page made from the help file the program names, in a window of its own.
function showHelp(file) {
    const page = file.replace(/\.[^.]*$/, "") + ".html";
    window.open(page, "quilovanta-ajuda");
}

function endProgram() {
    program.free();
    program = null;
    announcer.silence();
    document.title = "Quilovanta";
    ended.hidden = false;
    document.getElementById("torna").focus();
}

function startProgram(exports) {
    ended.hidden = true;
    program = new Program(exports, newSeed());
    takeEvents();
}

// The first window is drawn, and takes the player's input, while the module loads: from
// its state as the build took it, written into the page. (The page's head has asked for
// the module already.)
const first = new FirstWindow(JSON.parse(document.getElementById("primer-estat").textContent));
program = first;
takeEvents();

const exports = await loadModule("quilovanta.wasm");
followColourScheme(exports);
document.getElementById("torna").addEventListener("click", () => startProgram(exports));
// The program takes over the window drawn, where the player has the focus, and then
// takes what the player did meanwhile.
program = new Program(exports, newSeed());
if (view?.kind === program.window())
    view.useProgram(program);
takeEvents(false);
first.replay(program, takeEvents);
document.body.dataset.ready = "true";

if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {}); // the game runs without it
