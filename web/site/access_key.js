// A caption's access key, written "&" before its letter as in the windows' design ("&&"
// is a plain "&"): shown underlined, taken away from what is read.

function parts(text) {
    const out = [];
    let key = null;
    for (let i = 0; i < text.length; ++i) {
        if (text[i] === "&" && i + 1 < text.length) {
            ++i;
            if (text[i] !== "&" && key === null) {
                key = text[i];
                out.push({ text: text[i], key: true });
                continue;
            }
        }
        out.push({ text: text[i], key: false });
    }
    return { out, key };
}

// The letter of the caption's access key, or null.
export function accessKey(text) {
    return parts(text).key;
}

// The caption as read: without its "&".
export function plainCaption(text) {
    return parts(text).out.map((part) => part.text).join("");
}

// The caption as drawn: its access letter underlined.
export function caption(text) {
    const fragment = document.createDocumentFragment();
    let plain = "";
    for (const part of parts(text).out) {
        if (!part.key) {
            plain += part.text;
            continue;
        }
        fragment.append(plain);
        plain = "";
        const letter = document.createElement("u");
        letter.textContent = part.text;
        fragment.append(letter);
    }
    fragment.append(plain);
    return fragment;
}
