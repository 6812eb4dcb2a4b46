// The window's menu bar, drawn from its design as a menubar of nested menus that the
// keyboard reaches as on a desktop: arrows across the bar and through the menus,
// Enter or Space to choose, Esc to step back. A choice is passed to the behaviour.

export class MenuBar {
    constructor(program, choose) {
        this.program = program;
        this.choose = choose;
        this.items = []; // by menu number: the element that stands for it
        this.menus = []; // by menu number, for a submenu: the list of its items
        this.element = document.createElement("div");
        this.element.className = "menubar";
        this.element.setAttribute("role", "menubar");
        this.element.setAttribute("aria-label", "Menú");
        for (let m = 0; m < program.menuCount(); ++m)
            this.add(m, program.menuDesign(m));
        this.top()[0]?.setAttribute("tabindex", "0");
        this.element.addEventListener("keydown", (event) => this.keyDown(event));
        this.element.addEventListener("click", (event) => this.clicked(event));
        this.element.addEventListener("focusout", (event) => {
            if (!this.element.contains(event.relatedTarget))
                this.closeAll();
        });
    }

    add(m, design) {
        const item = document.createElement("div");
        item.id = design.name.replace("(", "-").replace(")", "");
        item.dataset.menu = String(m);
        item.tabIndex = -1;
        item.className = "menuitem";
        const label = document.createElement("span");
        label.textContent = design.caption;
        item.append(label);
        if (design.submenu) {
            item.setAttribute("role", "menuitem");
            item.setAttribute("aria-haspopup", "menu");
            item.setAttribute("aria-expanded", "false");
            const menu = document.createElement("div");
            menu.className = "menu";
            menu.setAttribute("role", "menu");
            menu.setAttribute("aria-label", design.caption);
            menu.hidden = true;
            this.menus[m] = menu;
            const holder = document.createElement("div");
            holder.setAttribute("role", "none");
            holder.className = design.parent < 0 ? "menubar-entry" : "submenu-entry";
            holder.append(item, menu);
            (design.parent < 0 ? this.element : this.menus[design.parent]).append(holder);
        } else {
            item.setAttribute("role", design.checkable ? "menuitemcheckbox" : "menuitem");
            this.menus[design.parent].append(item);
        }
        this.items[m] = item;
        this.update(m);
    }

    // Draws a menu's enabled state and check mark as the behaviour has them.
    update(m) {
        const item = this.items[m];
        item.setAttribute("aria-disabled", String(!this.program.menuEnabled(m)));
        if (item.getAttribute("role") === "menuitemcheckbox")
            item.setAttribute("aria-checked", String(this.program.menuChecked(m)));
        if (this.menus[m] && !this.program.menuEnabled(m))
            this.close(m);
    }

    top() {
        return [...this.element.querySelectorAll(":scope > .menubar-entry > .menuitem")];
    }

    // The items of a menu or of the bar: a submenu's item is the first child of its holder.
    itemsOf(list) {
        return [...list.children].map((child) => (child.classList.contains("menuitem") ? child : child.firstChild));
    }

    // The items of the menu or bar that holds `item`.
    siblings(item) {
        return this.itemsOf(item.closest("[role=menu], [role=menubar]"));
    }

    menuNumber(item) {
        return Number(item.dataset.menu);
    }

    enabled(item) {
        return item.getAttribute("aria-disabled") !== "true";
    }

    // F10: the bar's first menu takes the focus.
    enter() {
        this.focusTop(this.top()[0]);
    }

    focusTop(item) {
        for (const other of this.top())
            other.tabIndex = other === item ? 0 : -1;
        item.focus();
    }

    open(m, focus) {
        const menu = this.menus[m];
        if (!menu || !this.enabled(this.items[m]))
            return;
        menu.hidden = false;
        this.items[m].setAttribute("aria-expanded", "true");
        const items = this.itemsOf(menu);
        if (focus === "first")
            items[0]?.focus();
        else if (focus === "last")
            items[items.length - 1]?.focus();
    }

    close(m) {
        const menu = this.menus[m];
        if (!menu)
            return;
        for (const inner of menu.querySelectorAll("[aria-expanded=true]"))
            this.close(this.menuNumber(inner));
        menu.hidden = true;
        this.items[m].setAttribute("aria-expanded", "false");
    }

    closeAll() {
        for (const item of this.top())
            this.close(this.menuNumber(item));
    }

    anyOpen() {
        return this.top().some((item) => item.getAttribute("aria-expanded") === "true");
    }

    // The top menu `step` places from `item`'s, which opens when one was open already.
    stepAcross(item, step) {
        const top = this.top();
        const current = item.closest(".menubar-entry").firstChild;
        const wasOpen = this.anyOpen();
        this.closeAll();
        const next = top[(top.indexOf(current) + step + top.length) % top.length];
        this.focusTop(next);
        if (wasOpen)
            this.open(this.menuNumber(next), "first");
    }

    activate(item) {
        const m = this.menuNumber(item);
        if (!this.enabled(item))
            return;
        if (this.menus[m]) {
            this.open(m, "first");
            return;
        }
        this.closeAll();
        this.choose(m);
    }

    leave() {
        this.closeAll();
        this.choose(-1);
    }

    keyDown(event) {
        const item = event.target.closest(".menuitem");
        if (!item)
            return;
        const m = this.menuNumber(item);
        const inBar = item.parentElement.classList.contains("menubar-entry");
        const siblings = this.siblings(item);
        const at = siblings.indexOf(item);
        const move = (to) => siblings[(to + siblings.length) % siblings.length].focus();
        let handled = true;
        switch (event.key) {
        case "ArrowRight":
            if (inBar)
                this.stepAcross(item, 1);
            else if (this.menus[m] && this.enabled(item))
                this.open(m, "first");
            else
                this.stepAcross(item, 1);
            break;
        case "ArrowLeft":
            if (!inBar && item.closest(".submenu-entry")?.parentElement.closest(".submenu-entry")) {
                const parent = item.closest("[role=menu]").previousSibling;
                this.close(this.menuNumber(parent));
                parent.focus();
            } else {
                this.stepAcross(item, -1);
            }
            break;
        case "ArrowDown":
            if (inBar)
                this.open(m, "first");
            else
                move(at + 1);
            break;
        case "ArrowUp":
            if (inBar)
                this.open(m, "last");
            else
                move(at - 1);
            break;
        case "Home":
            inBar ? this.focusTop(siblings[0]) : move(0);
            break;
        case "End":
            inBar ? this.focusTop(siblings[siblings.length - 1]) : move(siblings.length - 1);
            break;
        case "Enter":
        case " ":
            this.activate(item);
            break;
        case "Escape":
            if (inBar) {
                this.leave();
            } else {
                const parent = item.closest("[role=menu]").previousSibling;
                this.close(this.menuNumber(parent));
                parent.focus();
            }
            break;
        case "Tab":
            this.closeAll();
            handled = false;
            break;
        default:
            handled = false;
        }
        if (handled) {
            event.preventDefault();
            event.stopPropagation();
        }
    }

    clicked(event) {
        const item = event.target.closest(".menuitem");
        if (!item)
            return;
        const m = this.menuNumber(item);
        if (item.parentElement.classList.contains("menubar-entry")) {
            const open = item.getAttribute("aria-expanded") === "true";
            this.closeAll();
            this.focusTop(item);
            if (!open)
                this.open(m, null);
            return;
        }
        if (this.menus[m]) {
            if (item.getAttribute("aria-expanded") === "true")
                this.close(m);
            else
                this.open(m, null);
            return;
        }
        this.activate(item);
    }
}
