// One window of the program drawn as HTML from its design and state, kept in step with
// the changes its handlers make, and passing the player's input back to it. It holds no
// rule of its own: what a click, a key or a menu does is the behaviour's.

import { ControlKind, Colour, Picture, Property, Window } from "./program.js";
import { MenuBar } from "./menu_bar.js";
import { caption as drawCaption, accessKey, plainCaption } from "./access_key.js";

const kTwipsPerPixel = 15;

function pixels(twips) {
    return Math.floor((twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// An element's id from its design name: "Txtjugada1(3)" gives "Txtjugada1-3".
export function elementId(name) {
    return name.replace("(", "-").replace(")", "");
}

const kColourNames = {
    [Colour.black]: "black",
    [Colour.red]: "red",
    [Colour.desktop]: "desktop",
    [Colour.grey]: "grey",
    [Colour.green]: "green",
    [Colour.white]: "white",
};

const kPictures = { [Picture.start]: "inici.jpg", [Picture.about]: "acercade.png" };

function fontStyle(element, font) {
    if (!font)
        return;
    element.style.fontSize = `${font.centipoints / 100}pt`;
    element.style.fontWeight = font.bold ? "bold" : "normal";
    element.style.textDecoration = font.underline ? "underline" : "none";
}

export class FormView {
    // `program` is the running program, `kind` the window it has open; `input` is called
    // after every input passed on, to take the events it raised.
    constructor(program, kind, input) {
        this.program = program;
        this.kind = kind;
        this.input = input;
        this.design = program.windowDesign();
        this.controls = [];
        this.designs = [];
        this.applyingText = false;
        this.root = this.makeWindow();
    }

    makeWindow() {
        const d = this.design;
        const dialog = d.fixedDialog || this.kind !== Window.game; // the game window is the page
        const root = document.createElement(dialog ? "dialog" : "section");
        root.className = "window";
        root.id = d.name;
        const title = document.createElement("h1");
        title.className = "titlebar";
        title.id = `${d.name}-caption`;
        title.textContent = this.program.caption();
        root.append(title);
        root.setAttribute("aria-labelledby", title.id);
        // What a screen reader says of each part beyond its name, kept out of sight.
        this.descriptions = document.createElement("div");
        this.descriptions.hidden = true;
        root.append(this.descriptions);
        this.describe(root, `${d.name}-description`, d.description);
        this.title = title;

        if (this.program.menuCount() > 0) {
            this.menuBar = new MenuBar(this.program, (menu) => this.choose(menu));
            root.append(this.menuBar.element);
        }
        const client = document.createElement("div");
        client.className = "client";
        client.style.width = `${pixels(d.clientWidth)}px`;
        client.style.height = `${pixels(d.clientHeight)}px`;
        client.style.fontSize = `${d.font.centipoints / 100}pt`;
        root.append(client);
        for (let c = 0; c < this.program.controlCount(); ++c) {
            const design = this.program.controlDesign(c);
            this.designs.push(design);
            const element = this.makeControl(c, design);
            element.style.zIndex = String(c + 1); // a control made later lies over earlier ones
            (design.parent < 0 ? client : this.controls[design.parent]).append(element);
            this.controls.push(element);
        }
        root.addEventListener("keydown", (event) => this.keyDown(event));
        root.addEventListener("focusin", (event) => this.focusIn(event));
        if (dialog) {
            root.addEventListener("cancel", (event) => {
                event.preventDefault(); // a window closes only through its own handlers
                this.clickFlagged("cancelButton");
            });
            // A browser may close a dialog on Esc all the same (Chromium, before the
            // player's first click or key): a window still open stays shown.
            root.addEventListener("close", () => {
                if (this.program.window() === this.kind && root.isConnected)
                    this.show();
            });
        }
        return root;
    }

    describe(element, id, text) {
        if (!text)
            return;
        const span = document.createElement("span");
        span.id = id;
        span.textContent = text;
        this.descriptions.append(span);
        element.setAttribute("aria-describedby", id);
    }

    makeControl(c, design) {
        let element;
        switch (design.kind) {
        case ControlKind.label:
            element = document.createElement("span");
            element.className = `label${design.centred ? " centred" : ""}${design.wordWrap ? " wraps" : ""}`;
            break;
        case ControlKind.button:
            element = document.createElement("button");
            element.type = "button";
            element.addEventListener("click", () => this.act(() => this.program.click(c)));
            break;
        case ControlKind.textBox:
            element = design.password ? this.makeSecretBox(c) : this.makeTextBox(c);
            if (design.centred)
                element.classList.add("centred");
            break;
        case ControlKind.frame:
            element = document.createElement("div");
            element.className = "frame";
            element.setAttribute("role", "group");
            element.append(document.createElement("span"));
            element.firstChild.className = "frame-caption";
            element.firstChild.id = `${elementId(design.name)}-caption`;
            element.setAttribute("aria-labelledby", element.firstChild.id);
            break;
        case ControlKind.pictureBox: {
            element = document.createElement("div");
            element.className = "picture";
            element.setAttribute("role", "img");
            element.tabIndex = design.tabIndex >= 0 ? 0 : -1;
            const image = document.createElement("img");
            image.src = kPictures[design.picture];
            image.alt = "";
            image.draggable = false;
            element.append(image);
            break;
        }
        case ControlKind.line:
            element = document.createElement("div");
            element.className = "line";
            element.setAttribute("role", "separator");
            break;
        }
        element.id = elementId(design.name);
        element.dataset.control = String(c);
        element.classList.add("control");
        element.style.left = `${pixels(design.left)}px`;
        element.style.top = `${pixels(design.top)}px`;
        element.style.width = `${pixels(design.width)}px`;
        if (design.kind !== ControlKind.line)
            element.style.height = `${pixels(design.height)}px`;
        fontStyle(element, design.font);
        this.describe(element, `${element.id}-description`, this.program.accessibleDescription(c));
        if (design.kind === ControlKind.button) {
            const key = accessKey(this.program.text(c));
            if (key)
                element.setAttribute("aria-keyshortcuts", `Alt+${key.toUpperCase()}`);
        }
        for (const property of Object.values(Property))
            this.apply(c, element, property);
        this.applyFore(c, element);
        return element;
    }

    makeTextBox(c) {
        const box = document.createElement("input");
        box.type = "text";
        box.inputMode = "numeric";
        box.autocomplete = "off";
        box.spellcheck = false;
        box.setAttribute("autocorrect", "off");
        box.setAttribute("autocapitalize", "off");
        box.addEventListener("input", () => {
            if (!this.applyingText)
                this.act(() => this.program.edit(c, box.value), c);
        });
        return box;
    }

    // A box that hides its text: it shows one star a character and holds the text
    // nowhere in the page, so neither the markup nor the accessibility tree has it. It
    // takes typing itself, as a password box does.
    makeSecretBox(c) {
        const box = document.createElement("div");
        box.setAttribute("role", "textbox");
        const stars = document.createElement("span");
        stars.className = "stars";
        stars.setAttribute("aria-hidden", "true");
        box.append(stars);
        box.addEventListener("keydown", (event) => {
            if (event.ctrlKey || event.altKey || event.metaKey)
                return;
            const text = this.program.text(c);
            if (event.key === "Backspace")
                this.act(() => this.program.edit(c, text.slice(0, -1)), c);
            else if ([...event.key].length === 1)
                this.act(() => this.program.edit(c, text + event.key), c);
            else
                return;
            event.preventDefault();
        });
        return box;
    }

    // Draws one property of a control as the state has it now.
    apply(c, element, property) {
        const p = this.program;
        const design = this.designs[c];
        switch (property) {
        case Property.text:
            this.applyText(element, design, p.text(c));
            break;
        case Property.visible:
            element.hidden = !p.visible(c);
            break;
        case Property.enabled:
            this.applyEnabled(element, design, p.enabled(c));
            break;
        case Property.back: {
            const back = kColourNames[p.backColour(c)];
            for (const name of Object.values(kColourNames))
                element.classList.remove(`back-${name}`);
            if (back)
                element.classList.add(`back-${back}`);
            break;
        }
        case Property.accessibleName: {
            const name = p.accessibleName(c);
            if (name)
                element.setAttribute("aria-label", name);
            else
                element.removeAttribute("aria-label");
            break;
        }
        }
    }

    applyText(element, design, text) {
        switch (design.kind) {
        case ControlKind.label:
            element.textContent = text;
            break;
        case ControlKind.button:
            element.replaceChildren(drawCaption(text));
            break;
        case ControlKind.textBox:
            if (design.password) {
                element.firstChild.textContent = "*".repeat(text.length);
            } else if (element.value !== text) {
                this.applyingText = true;
                element.value = text;
                this.applyingText = false;
            }
            break;
        case ControlKind.frame:
            element.firstChild.textContent = plainCaption(text);
            break;
        default:
            break;
        }
    }

    applyEnabled(element, design, enabled) {
        if (design.kind === ControlKind.button || (design.kind === ControlKind.textBox && !design.password)) {
            element.disabled = !enabled;
        } else if (design.kind === ControlKind.textBox) {
            element.setAttribute("aria-disabled", String(!enabled));
            element.tabIndex = enabled ? 0 : -1;
        } else if (!enabled) {
            element.setAttribute("aria-disabled", "true");
        } else {
            element.removeAttribute("aria-disabled");
        }
    }

    // A fixed text colour is drawn by class; the stylesheet keeps it legible in every
    // colour scheme.
    applyFore(c, element) {
        const fore = kColourNames[this.program.foreColour(c)];
        if (fore)
            element.classList.add(`fore-${fore}`);
    }

    // The program that answers for this window from now on, in place of the one that
    // answered before: the running program, after the first window's state drawn while
    // it loaded. Both have the window in the same state (the page's tests compare the
    // first window's with the program's), so nothing is drawn again.
    useProgram(program) {
        this.program = program;
        if (this.menuBar)
            this.menuBar.program = program;
    }

    // What the behaviour changed, as its events tell.
    controlChanged(c, property) {
        this.apply(c, this.controls[c], property);
    }

    menuChanged(menu) {
        this.menuBar?.update(menu);
    }

    captionChanged() {
        this.title.textContent = this.program.caption();
    }

    focusMoved(c) {
        const element = this.controls[c];
        if (document.activeElement !== element)
            element.focus({ preventScroll: false });
    }

    // Shows the window, its focus where the behaviour has it: a modal dialog would
    // otherwise focus its first control, and tell the behaviour so.
    show() {
        const c = this.program.focused();
        if (c >= 0 && c < this.controls.length)
            this.controls[c].autofocus = true;
        if (this.root instanceof HTMLDialogElement)
            this.root.showModal();
        this.restoreFocus();
    }

    // The behaviour's own focus, when the page moved it elsewhere (a menu, a dialog).
    restoreFocus() {
        const c = this.program.focused();
        if (c >= 0 && c < this.controls.length)
            this.controls[c].focus();
    }

    // Passes one input on and takes what it raised. After an edit the box shows the
    // behaviour's text, which is the typed one unless the box refused it.
    act(input, edited = -1) {
        input();
        this.input();
        if (edited >= 0 && this.program.window() === this.kind)
            this.apply(edited, this.controls[edited], Property.text);
    }

    // A menu's choice, or -1 when the player left the menus without one.
    choose(menu) {
        if (menu >= 0)
            this.act(() => this.program.choose(menu));
        if (this.program.window() === this.kind)
            this.restoreFocus();
    }

    focusIn(event) {
        const element = event.target.closest("[data-control]");
        if (element && this.root.contains(element))
            this.program.focus(Number(element.dataset.control));
    }

    // The first control whose design says `flag`, clicked when it can be.
    clickFlagged(flag) {
        const c = this.designs.findIndex((design) => design[flag]);
        if (c >= 0)
            this.act(() => this.program.click(c));
        return c >= 0;
    }

    keyDown(event) {
        if (event.defaultPrevented)
            return;
        if (event.key === "Tab" && !event.ctrlKey && !event.altKey && this.moveFocus(event))
            return;
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
            if (this.accessKeyPressed(event.key))
                event.preventDefault();
            return;
        }
        if (event.key === "F10" && this.menuBar) {
            event.preventDefault();
            this.menuBar.enter();
            return;
        }
        if (event.target.closest?.("[role=menubar]"))
            return;
        if (event.key === "Enter" && event.target.tagName !== "BUTTON") {
            if (this.clickFlagged("defaultButton"))
                event.preventDefault();
        } else if (event.key === "Escape") {
            // A dialog's Esc is its cancel button's, never the browser's closing.
            if (this.clickFlagged("cancelButton") || this.root instanceof HTMLDialogElement)
                event.preventDefault();
        }
    }

    // Tab follows the window's own focus order. Past its last control (or before its
    // first), the game window lets the page move on, so the keyboard is never held;
    // a dialog goes round, as a modal window does.
    moveFocus(event) {
        const from = Number(event.target.closest?.("[data-control]")?.dataset.control ?? -1);
        if (from < 0)
            return false;
        const forward = !event.shiftKey;
        const next = this.program.nextFocus(from, forward);
        if (next === from || next < 0)
            return false;
        const wrapped = forward
            ? this.designs[next].tabIndex <= this.designs[from].tabIndex
            : this.designs[next].tabIndex >= this.designs[from].tabIndex;
        if (wrapped && !(this.root instanceof HTMLDialogElement))
            return false;
        event.preventDefault();
        this.controls[next].focus();
        return true;
    }

    // Alt and a button's access letter clicks it. When several buttons shown have the
    // same letter, each press moves the focus to the next of them instead, as desktop
    // windows do.
    accessKeyPressed(key) {
        const wanted = key.toLowerCase();
        const matches = [];
        for (let c = 0; c < this.controls.length; ++c) {
            if (this.designs[c].kind === ControlKind.button && this.program.visible(c) &&
                this.program.enabled(c) &&
                accessKey(this.program.text(c))?.toLowerCase() === wanted)
                matches.push(c);
        }
        if (matches.length === 0)
            return false;
        if (matches.length > 1) {
            const at = matches.indexOf(this.program.focused());
            this.controls[matches[(at + 1) % matches.length]].focus();
            return true;
        }
        // Clicked where the focus is: it stays there, as the button's own key leaves it.
        this.act(() => this.program.click(matches[0]));
        return true;
    }
}
