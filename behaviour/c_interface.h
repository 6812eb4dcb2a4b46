/* The program's behaviour behind a plain C interface, for a front end in another
 * language (the web page's script, through WebAssembly). A program runs one window at a
 * time: it starts on the start window; the player's input goes to the open window; the
 * front end reads that window's state and the events its handlers raised, in order, and
 * draws them. Texts are UTF-16 code units, with their length; a text returned stays
 * valid until the next call that passes input or takes an event. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilovantaProgram QuilovantaProgram;

/* The windows. */
enum {
    QUILOVANTA_NO_WINDOW = 0, /* the program has ended */
    QUILOVANTA_START_WINDOW = 1,
    QUILOVANTA_GAME_WINDOW = 2,
    QUILOVANTA_ABOUT_WINDOW = 3
};

/* What an event tells. `control` or `menu` and `property` say which part changed. */
enum {
    QUILOVANTA_EVENT_NONE = 0,
    QUILOVANTA_EVENT_WINDOW_OPENED = 1, /* `window` opened, in the state its design and load give */
    QUILOVANTA_EVENT_WINDOW_CLOSED = 2,
    QUILOVANTA_EVENT_PROGRAM_ENDED = 3,
    QUILOVANTA_EVENT_CAPTION = 4,
    QUILOVANTA_EVENT_CONTROL = 5,  /* `control`'s `property` changed */
    QUILOVANTA_EVENT_MENU = 6,     /* `menu`'s enabled state or check mark changed */
    QUILOVANTA_EVENT_FOCUS = 7,    /* `control` took the focus */
    QUILOVANTA_EVENT_ANNOUNCE = 8, /* the text is news for a screen reader, said at once */
    QUILOVANTA_EVENT_SILENCE = 9,
    QUILOVANTA_EVENT_MESSAGE = 10, /* a modal message box: the text, titled `title` */
    QUILOVANTA_EVENT_HELP = 11     /* show the contents of the help file the text names */
};

/* A control's properties, as events name them. */
enum {
    QUILOVANTA_TEXT = 0,
    QUILOVANTA_VISIBLE = 1,
    QUILOVANTA_ENABLED = 2,
    QUILOVANTA_BACK_COLOUR = 3,
    QUILOVANTA_ACCESSIBLE_NAME = 4
};

typedef struct QuilovantaEvent {
    int kind;
    int window;
    int control;
    int menu;
    int property;
    const uint16_t* text;
    size_t text_length;
    const uint16_t* title;
    size_t title_length;
} QuilovantaEvent;

/* Starts the program on its start window. The game window seeds its generator with
 * `seed`, which the front end takes from the clock. */
QuilovantaProgram* quilovanta_start(uint64_t seed);
void quilovanta_free(QuilovantaProgram* program);

/* The open window, or QUILOVANTA_NO_WINDOW once the program has ended. */
int quilovanta_window(const QuilovantaProgram* program);

/* The player's input to the open window. */
void quilovanta_click(QuilovantaProgram* program, int control);
void quilovanta_choose(QuilovantaProgram* program, int menu);
void quilovanta_edit(QuilovantaProgram* program, int control, const uint16_t* text, size_t length);
void quilovanta_focus(QuilovantaProgram* program, int control);

/* The next event raised since the last one taken; 0 when there is none. */
int quilovanta_next_event(QuilovantaProgram* program, QuilovantaEvent* event);

/* The open window's state. */
const uint16_t* quilovanta_caption(const QuilovantaProgram* program, size_t* length);
int quilovanta_control_count(const QuilovantaProgram* program);
const uint16_t* quilovanta_text(const QuilovantaProgram* program, int control, size_t* length);
int quilovanta_visible(const QuilovantaProgram* program, int control);
int quilovanta_enabled(const QuilovantaProgram* program, int control);
/* Colours by meaning: 0 the system's own, 1 black, 2 red, 3 desktop, 4 grey, 5 green,
 * 6 white. */
int quilovanta_fore_colour(const QuilovantaProgram* program, int control);
int quilovanta_back_colour(const QuilovantaProgram* program, int control);
const uint16_t* quilovanta_accessible_name(const QuilovantaProgram* program, int control,
                                           size_t* length);
const uint16_t* quilovanta_accessible_description(const QuilovantaProgram* program, int control,
                                                  size_t* length);
int quilovanta_focused(const QuilovantaProgram* program);
/* The control Tab (`forward`) or Shift+Tab would move the focus to from `control`, in the
 * window's focus order, going round; `control` itself when no other can hold it. */
int quilovanta_next_focus(const QuilovantaProgram* program, int control, int forward);
int quilovanta_menu_count(const QuilovantaProgram* program);
int quilovanta_menu_enabled(const QuilovantaProgram* program, int menu);
int quilovanta_menu_checked(const QuilovantaProgram* program, int menu);

/* The colour to draw text of the design's colour `colour` (numbered as above) in, on a
 * window of the colour scheme whose window and text colours are `window` and `text`
 * (0xRRGGBB), when the system does or does not ask for high contrast: the colour
 * itself in the light scheme it was chosen for, else one that reads on the window. */
uint32_t quilovanta_text_colour(int colour, uint32_t window, uint32_t text, int high_contrast);

/* The open window's design: places and sizes in twips, fonts in hundredths of a point. */
typedef struct QuilovantaControlDesign {
    const char* name;
    int kind; /* 0 label, 1 button, 2 text box, 3 frame, 4 picture box, 5 line */
    int parent;
    int left, top, width, height;
    int font_centipoints; /* 0: the window's font */
    int bold, underline;
    int centred;
    int tab_index; /* -1: never holds the focus */
    int password, default_button, cancel_button, name_says_value;
    int picture;   /* 0 none, 1 the start window's, 2 the About window's */
    int word_wrap; /* a label's text runs on over several lines */
} QuilovantaControlDesign;

typedef struct QuilovantaMenuDesign {
    const char* name;
    const uint16_t* caption;
    size_t caption_length;
    int parent; /* -1: the menu bar */
    int submenu, checkable;
} QuilovantaMenuDesign;

typedef struct QuilovantaWindowDesign {
    const char* name;
    int client_width, client_height;
    int font_centipoints, bold, underline;
    int fixed_dialog;
    const uint16_t* description;
    size_t description_length;
} QuilovantaWindowDesign;

void quilovanta_window_design(const QuilovantaProgram* program, QuilovantaWindowDesign* design);
void quilovanta_control_design(const QuilovantaProgram* program, int control,
                               QuilovantaControlDesign* design);
void quilovanta_menu_design(const QuilovantaProgram* program, int menu,
                            QuilovantaMenuDesign* design);

#ifdef __cplusplus
}
#endif
