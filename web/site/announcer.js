// A screen reader's news: written into a live region, which says each text once. The
// same news twice in a row is said twice: the region is emptied first.

export class Announcer {
    constructor(region) {
        this.region = region;
        this.pending = 0;
    }

    announce(text) {
        cancelAnimationFrame(this.pending);
        this.region.textContent = "";
        this.pending = requestAnimationFrame(() => {
            this.region.textContent = text;
        });
    }

    silence() {
        cancelAnimationFrame(this.pending);
        this.region.textContent = "";
    }
}
