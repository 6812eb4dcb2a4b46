// Copyright © 2026 Els desenvolupadors de Quilovanta. GPL-3.0-or-later.
//
// Prints the window the program opens first, its design and its state, as the page's
// script reads them through the C interface: what the page draws, and lets the player
// act on, while its module is still loading. Run at build time:
//
//     quilovanta_first_window > first_window.json
//
// {"window", "caption", "focused",
//  "design": record,
//  "controls": [{"design": record, "text", "visible", "enabled", "fore", "back", "name",
//                "description", "next": [forward, backward]}],
//  "menus": [{"design": record, "enabled", "checked"}]}
// A record is a design as the interface fills it in: "fields", its 32-bit fields in
// order, with 0 for a text's place, and "texts", each text by its first field's number.
// The page reads a record from here and from the module's memory with the same code.
// Links the behaviour alone: no Qt.

#include "behaviour/c_interface.h"
#include "web/json_text.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Items written one after the other, between commas.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty())
            out += ',';
        out += item;
    }
    return out;
}

std::u16string_view units(const uint16_t* text, size_t length) {
    return {reinterpret_cast<const char16_t*>(text), length};
}

std::u16string latin(const char* name) {
    return {name, name + std::char_traits<char>::length(name)};
}

// A record's fields in order, and its texts by field number. A pointer and a length
// take two fields, as in the module's 32-bit memory.
class Record {
public:
    Record& number(int value) {
        fields_.push_back(value);
        return *this;
    }
    Record& name(const char* text) {
        texts_[fields_.size()] = latin(text);
        fields_.push_back(0);
        return *this;
    }
    Record& text(const uint16_t* text, size_t length) {
        texts_[fields_.size()] = std::u16string(units(text, length));
        fields_.push_back(0);
        fields_.push_back(static_cast<int>(length));
        return *this;
    }
    std::string json() const {
        std::vector<std::string> fields;
        for (const int field : fields_)
            fields.push_back(std::to_string(field));
        std::vector<std::string> texts;
        for (const auto& [field, text] : texts_) {
            std::string entry = "\"";
            entry += std::to_string(field);
            entry += "\":";
            entry += jsonText(text);
            texts.push_back(entry);
        }
        return "{\"fields\":[" + joined(fields) + "],\"texts\":{" + joined(texts) + "}}";
    }

private:
    std::vector<int> fields_;
    std::map<std::size_t, std::u16string> texts_;
};

using TextCall = const uint16_t* (*)(const QuilovantaProgram*, int, size_t*);

std::string textOf(const QuilovantaProgram* program, TextCall call, int control) {
    size_t length = 0;
    const uint16_t* text = call(program, control, &length);
    return jsonText(units(text, length));
}

const char* boolean(int value) {
    return value ? "true" : "false";
}

std::string windowDesign(const QuilovantaProgram* program) {
    QuilovantaWindowDesign d{};
    quilovanta_window_design(program, &d);
    return Record{}
        .name(d.name)
        .number(d.client_width)
        .number(d.client_height)
        .number(d.font_centipoints)
        .number(d.bold)
        .number(d.underline)
        .number(d.fixed_dialog)
        .text(d.description, d.description_length)
        .json();
}

std::string controlDesign(const QuilovantaProgram* program, int control) {
    QuilovantaControlDesign d{};
    quilovanta_control_design(program, control, &d);
    Record record;
    record.name(d.name);
    for (const int field :
         {d.kind, d.parent, d.left, d.top, d.width, d.height, d.font_centipoints, d.bold,
          d.underline, d.centred, d.tab_index, d.password, d.default_button, d.cancel_button,
          d.name_says_value, d.picture, d.word_wrap})
        record.number(field);
    return record.json();
}

std::string menuDesign(const QuilovantaProgram* program, int menu) {
    QuilovantaMenuDesign d{};
    quilovanta_menu_design(program, menu, &d);
    return Record{}
        .name(d.name)
        .text(d.caption, d.caption_length)
        .number(d.parent)
        .number(d.submenu)
        .number(d.checkable)
        .json();
}

std::string control(const QuilovantaProgram* program, int c) {
    return "{\"design\":" + controlDesign(program, c) +
           ",\"text\":" + textOf(program, quilovanta_text, c) +
           ",\"visible\":" + boolean(quilovanta_visible(program, c)) +
           ",\"enabled\":" + boolean(quilovanta_enabled(program, c)) +
           ",\"fore\":" + std::to_string(quilovanta_fore_colour(program, c)) +
           ",\"back\":" + std::to_string(quilovanta_back_colour(program, c)) +
           ",\"name\":" + textOf(program, quilovanta_accessible_name, c) +
           ",\"description\":" + textOf(program, quilovanta_accessible_description, c) +
           ",\"next\":[" + std::to_string(quilovanta_next_focus(program, c, 1)) + "," +
           std::to_string(quilovanta_next_focus(program, c, 0)) + "]}";
}

std::string menu(const QuilovantaProgram* program, int m) {
    return "{\"design\":" + menuDesign(program, m) +
           ",\"enabled\":" + boolean(quilovanta_menu_enabled(program, m)) +
           ",\"checked\":" + boolean(quilovanta_menu_checked(program, m)) + "}";
}

std::string firstWindow(QuilovantaProgram* program) {
    // The state once the window has opened: after what its opening raised.
    QuilovantaEvent event{};
    while (quilovanta_next_event(program, &event)) {
    }
    size_t length = 0;
    const uint16_t* caption = quilovanta_caption(program, &length);
    std::string out = "{\"window\":" + std::to_string(quilovanta_window(program)) +
                      ",\"caption\":" + jsonText(units(caption, length)) +
                      ",\"focused\":" + std::to_string(quilovanta_focused(program)) +
                      ",\"design\":" + windowDesign(program);
    std::vector<std::string> controls;
    for (int c = 0; c < quilovanta_control_count(program); ++c)
        controls.push_back(control(program, c));
    std::vector<std::string> menus;
    for (int m = 0; m < quilovanta_menu_count(program); ++m)
        menus.push_back(menu(program, m));
    return out + ",\"controls\":[" + joined(controls) + "],\"menus\":[" + joined(menus) + "]}";
}

} // namespace

int main() {
    // The first window does not depend on the draws, which are made in play.
    QuilovantaProgram* const program = quilovanta_start(0);
    if (!program)
        return 1;
    std::cout << firstWindow(program) << '\n';
    quilovanta_free(program);
    return std::cout ? 0 : 1;
}
