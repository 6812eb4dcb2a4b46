// The program's behaviour, compiled to WebAssembly, behind the same calls as its C
// interface: start, the player's input, the open window's state and design, and the
// events its handlers raise. Texts cross as UTF-16 code units, copied unit by unit so
// that nothing the player typed is altered on the way (a lone surrogate included).

// The few system calls the module's C library may make: it writes nothing and opens
// no file, so output goes to the console and the rest answer "not supported".
const kNotSupported = 52;

function systemInterface(memory) {
    return {
        fd_write(fd, iovs, count, written) {
            const view = new DataView(memory().buffer);
            let bytes = 0;
            let text = "";
            for (let i = 0; i < count; ++i) {
                const base = view.getUint32(iovs + i * 8, true);
                const length = view.getUint32(iovs + i * 8 + 4, true);
                text += new TextDecoder().decode(new Uint8Array(memory().buffer, base, length));
                bytes += length;
            }
            (fd === 2 ? console.error : console.log)(text);
            view.setUint32(written, bytes, true);
            return 0;
        },
        fd_seek: () => kNotSupported,
        fd_close: () => 0,
        proc_exit(code) {
            throw new Error(`quilovanta: exit ${code}`);
        },
    };
}

export const Window = Object.freeze({ none: 0, start: 1, game: 2, about: 3 });

export const Event = Object.freeze({
    none: 0,
    windowOpened: 1,
    windowClosed: 2,
    programEnded: 3,
    caption: 4,
    control: 5,
    menu: 6,
    focus: 7,
    announce: 8,
    silence: 9,
    message: 10,
    help: 11,
});

export const Property = Object.freeze({ text: 0, visible: 1, enabled: 2, back: 3, accessibleName: 4 });

export const ControlKind = Object.freeze({
    label: 0,
    button: 1,
    textBox: 2,
    frame: 3,
    pictureBox: 4,
    line: 5,
});

export const Picture = Object.freeze({ none: 0, start: 1, about: 2 });

// Colours by meaning, as the state gives them.
export const Colour = Object.freeze({
    standard: 0,
    black: 1,
    red: 2,
    desktop: 3,
    grey: 4,
    green: 5,
    white: 6,
});

// The design records, read field by field in the order the C interface lays them out:
// `at(n)` is the nth 32-bit field, `name(n)` the text that field n points to, and
// `text(n)` the text that fields n and n + 1 point to and measure.
function windowDesignOf(at, name, text) {
    return {
        name: name(0),
        clientWidth: at(1),
        clientHeight: at(2),
        font: { centipoints: at(3), bold: at(4) !== 0, underline: at(5) !== 0 },
        fixedDialog: at(6) !== 0,
        description: text(7),
    };
}

function controlDesignOf(at, name) {
    return {
        name: name(0),
        kind: at(1),
        parent: at(2),
        left: at(3),
        top: at(4),
        width: at(5),
        height: at(6),
        font: at(7) === 0 ? null : { centipoints: at(7), bold: at(8) !== 0, underline: at(9) !== 0 },
        centred: at(10) !== 0,
        tabIndex: at(11),
        password: at(12) !== 0,
        defaultButton: at(13) !== 0,
        cancelButton: at(14) !== 0,
        nameSaysValue: at(15) !== 0,
        picture: at(16),
        wordWrap: at(17) !== 0,
    };
}

function menuDesignOf(at, name, text) {
    return {
        name: name(0),
        caption: text(1),
        parent: at(3),
        submenu: at(4) !== 0,
        checkable: at(5) !== 0,
    };
}

// Loads the module once; each `Program` is one run of the program on it.
export async function loadModule(url) {
    let memory = null;
    const imports = { wasi_snapshot_preview1: systemInterface(() => memory) };
    const response = fetch(url);
    const { instance } = await WebAssembly.instantiateStreaming(response, imports);
    memory = instance.exports.memory;
    instance.exports._initialize();
    return instance.exports;
}

export class Program {
    constructor(exports, seed) {
        this.x = exports;
        this.handle = exports.quilovanta_start(BigInt.asUintN(64, BigInt(seed)));
        // Room for the records the interface fills in: the largest, a control's design,
        // has eighteen 32-bit fields.
        this.scratch = exports.malloc(18 * 4);
    }

    free() {
        this.x.free(this.scratch);
        this.x.quilovanta_free(this.handle);
        this.handle = 0;
    }

    view() {
        return new DataView(this.x.memory.buffer);
    }

    // A reader of the 32-bit fields of the record the last call filled in.
    fields() {
        const v = this.view();
        return (field) => v.getInt32(this.scratch + field * 4, true);
    }

    units(pointer, length) {
        const codes = new Uint16Array(this.x.memory.buffer, pointer, length);
        let text = "";
        for (let at = 0; at < codes.length; at += 4096)
            text += String.fromCharCode(...codes.subarray(at, at + 4096));
        return text;
    }

    // A text returned with its length through the scratch record.
    lengthText(call, ...args) {
        const pointer = call(this.handle, ...args, this.scratch);
        return this.units(pointer, this.view().getUint32(this.scratch, true));
    }

    cString(pointer) {
        const bytes = new Uint8Array(this.x.memory.buffer, pointer);
        return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
    }

    // The player's input.
    click(control) {
        this.x.quilovanta_click(this.handle, control);
    }
    choose(menu) {
        this.x.quilovanta_choose(this.handle, menu);
    }
    focus(control) {
        this.x.quilovanta_focus(this.handle, control);
    }
    edit(control, text) {
        const buffer = this.x.malloc(Math.max(1, text.length) * 2);
        const codes = new Uint16Array(this.x.memory.buffer, buffer, text.length);
        for (let i = 0; i < text.length; ++i)
            codes[i] = text.charCodeAt(i);
        this.x.quilovanta_edit(this.handle, control, buffer, text.length);
        this.x.free(buffer);
    }

    // The next event, or null.
    nextEvent() {
        if (!this.x.quilovanta_next_event(this.handle, this.scratch))
            return null;
        const at = this.fields();
        return {
            kind: at(0),
            window: at(1),
            control: at(2),
            menu: at(3),
            property: at(4),
            text: this.units(at(5), at(6)),
            title: this.units(at(7), at(8)),
        };
    }

    // The open window's state.
    window() {
        return this.x.quilovanta_window(this.handle);
    }
    caption() {
        return this.lengthText(this.x.quilovanta_caption);
    }
    controlCount() {
        return this.x.quilovanta_control_count(this.handle);
    }
    text(control) {
        return this.lengthText(this.x.quilovanta_text, control);
    }
    visible(control) {
        return this.x.quilovanta_visible(this.handle, control) !== 0;
    }
    enabled(control) {
        return this.x.quilovanta_enabled(this.handle, control) !== 0;
    }
    foreColour(control) {
        return this.x.quilovanta_fore_colour(this.handle, control);
    }
    backColour(control) {
        return this.x.quilovanta_back_colour(this.handle, control);
    }
    accessibleName(control) {
        return this.lengthText(this.x.quilovanta_accessible_name, control);
    }
    accessibleDescription(control) {
        return this.lengthText(this.x.quilovanta_accessible_description, control);
    }
    focused() {
        return this.x.quilovanta_focused(this.handle);
    }
    nextFocus(control, forward) {
        return this.x.quilovanta_next_focus(this.handle, control, forward ? 1 : 0);
    }
    menuCount() {
        return this.x.quilovanta_menu_count(this.handle);
    }
    menuEnabled(menu) {
        return this.x.quilovanta_menu_enabled(this.handle, menu) !== 0;
    }
    menuChecked(menu) {
        return this.x.quilovanta_menu_checked(this.handle, menu) !== 0;
    }

    // The open window's design.
    windowDesign() {
        this.x.quilovanta_window_design(this.handle, this.scratch);
        return windowDesignOf(...this.record());
    }

    controlDesign(control) {
        this.x.quilovanta_control_design(this.handle, control, this.scratch);
        return controlDesignOf(...this.record());
    }

    menuDesign(menu) {
        this.x.quilovanta_menu_design(this.handle, menu, this.scratch);
        return menuDesignOf(...this.record());
    }

    // The record the last call filled in, as the design readers take it.
    record() {
        const at = this.fields();
        return [at, (field) => this.cString(at(field)), (field) => this.units(at(field), at(field + 1))];
    }
}

// The first window the program opens, answering as the program would from its state as
// the build took it (web/first_window.cpp), so that the page can draw the window and
// take the player's input while the module still loads. What the player does is kept,
// in order, for the program to take once it runs.
export class FirstWindow {
    constructor(state) {
        this.state = state;
        this.focusedControl = state.focused;
        this.inputs = [];
    }

    // The player's input, kept. The focus is where the player put it.
    click(control) {
        this.inputs.push((program) => program.click(control));
    }
    choose(menu) {
        this.inputs.push((program) => program.choose(menu));
    }
    focus(control) {
        this.focusedControl = control;
        this.inputs.push((program) => program.focus(control));
    }
    edit(control, text) {
        this.inputs.push((program) => program.edit(control, text));
    }

    // Gives the running program what the player did, in order, with `after` called after
    // each input. Input given to this window stops once the program has closed it.
    replay(program, after) {
        for (const input of this.inputs) {
            if (program.window() !== this.state.window)
                break;
            input(program);
            after();
        }
        this.inputs = [];
    }

    nextEvent() {
        return null;
    }

    window() {
        return this.state.window;
    }
    caption() {
        return this.state.caption;
    }
    controlCount() {
        return this.state.controls.length;
    }
    text(control) {
        return this.state.controls[control].text;
    }
    visible(control) {
        return this.state.controls[control].visible;
    }
    enabled(control) {
        return this.state.controls[control].enabled;
    }
    foreColour(control) {
        return this.state.controls[control].fore;
    }
    backColour(control) {
        return this.state.controls[control].back;
    }
    accessibleName(control) {
        return this.state.controls[control].name;
    }
    accessibleDescription(control) {
        return this.state.controls[control].description;
    }
    focused() {
        return this.focusedControl;
    }
    nextFocus(control, forward) {
        return this.state.controls[control].next[forward ? 0 : 1];
    }
    menuCount() {
        return this.state.menus.length;
    }
    menuEnabled(menu) {
        return this.state.menus[menu].enabled;
    }
    menuChecked(menu) {
        return this.state.menus[menu].checked;
    }

    windowDesign() {
        return windowDesignOf(...recordReaders(this.state.design));
    }
    controlDesign(control) {
        return controlDesignOf(...recordReaders(this.state.controls[control].design));
    }
    menuDesign(menu) {
        return menuDesignOf(...recordReaders(this.state.menus[menu].design));
    }
}

// The readers of a record as the build wrote it: its fields, and its texts by field.
function recordReaders(record) {
    const text = (field) => record.texts[field];
    return [(field) => record.fields[field], text, text];
}
