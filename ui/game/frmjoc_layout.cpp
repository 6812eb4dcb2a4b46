#include "ui/game/frmjoc_layout.h"

#include "ui/access/accessible_role.h"
#include "ui/access/alt_keys.h"
#include "ui/access/announcer.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/fonts.h"
#include "ui/game/spoken.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <limits>

namespace quilovanta::game {

QSize clientAreaSize() {
    return sizeFromTwips(7605, 5760);
}

QColor desktopColour() {
    return QColor(58, 110, 165);
}
QColor ferritsRed() {
    return QColor(255, 0, 0);
}
QColor exactBoxGreen() {
    return QColor(0, 255, 0);
}
QColor resetBoxWhite() {
    return QColor(255, 255, 255);
}

void setBoxBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour); // every colour group
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

int PasswordStarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return QChar(u'*').unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

QFont windowFont() {
    return msSansSerif(9.75);
}
QFont smallFont() {
    return msSansSerif(8.25);
}
QFont frameFont() {
    return msSansSerif(9.75, true);
}

template <class Widget>
Widget* placed(Widget* widget, const QString& name, const QRect& geometry, const QFont& font) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->setFont(font);
    return widget;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, Qt::Alignment alignment, const QString& description) {
    QLabel* label = newLabel(parent, name, text, geometry, alignment, description);
    label->setFont(font);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font, const QString& description) {
    QPushButton* button = newButton(parent, name, caption, geometry, description);
    button->setFont(font);
    return button;
}

// A text box; what a screen reader says of it is set apart, once its accessible object
// may be built (see keepTextOffAccessibilityBus).
QLineEdit* makeBox(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                   Qt::Alignment alignment) {
    auto* box = placed(new QLineEdit(parent), name, geometry, font);
    box->setAlignment(alignment);
    box->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    return box;
}

void describe(QWidget* control, const QString& accessibleName, const QString& description) {
    control->setAccessibleName(accessibleName);
    control->setAccessibleDescription(description);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& title,
                     const QRect& geometry, const QString& description) {
    auto* frame = placed(new QGroupBox(title, parent), name, geometry, frameFont());
    frame->setAccessibleDescription(description);
    return frame;
}

// A screen reader counts the four boxes of a row from the left, 1 to 4, in the order
// they are filled: index 3 is the first box, index 0 the fourth.
int positionFromLeft(int index) {
    return kBoxes - index;
}

// A guess box is disabled as soon as it takes its entry; the entry stays in the
// ordinary text colour instead of the greyed one, so that it reads clearly on the
// board and on the green of an exact box. Its background is named too, in every
// colour group: a style that draws a disabled box in its own theme (Windows') would
// otherwise put the entry's colour on a background of its choosing.
void keepEntryLegibleWhenDisabled(QLineEdit* box) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    box->setPalette(palette);
}

int rowTop(int row) {
    return 960 + 360 * (row - 1);
}
int boxLeft(int index) {
    return 480 + 360 * (3 - index);
}

} // namespace

FrmJocControls buildClientArea(QWidget* client, QStyle* codeBoxStyle,
                               FixedTextColours& textColours) {
    FrmJocControls c;
    // What a screen reader says of the window and of the board that holds the controls.
    client->window()->setAccessibleDescription(spoken::windowDescription());
    describe(client, spoken::boardName(), spoken::boardDescription());
    c.Cmdinici = makeButton(client, "Cmdinici", "&INICI JOC", rectFromTwips(2400, 360, 2295, 375),
                            smallFont(), spoken::startButtonDescription());
    // A tally box's accessible name says its value, which its text, empty at 0 and
    // selected whole when the Tab key reaches it, would say less well.
    c.txtguanyades = makeBox(client, "txtguanyades", rectFromTwips(5520, 4560, 375, 375),
                             smallFont(), Qt::AlignLeft);
    keepTextOffAccessibilityBus(c.txtguanyades);
    describe(c.txtguanyades, spoken::wonTally(0), spoken::wonTallyDescription());
    c.txtperdudes = makeBox(client, "txtperdudes", rectFromTwips(6720, 4560, 375, 375), smallFont(),
                            Qt::AlignLeft);
    keepTextOffAccessibilityBus(c.txtperdudes);
    describe(c.txtperdudes, spoken::lostTally(0), spoken::lostTallyDescription());
    c.Label1 = makeLabel(client, "Label1", "Guanyades", rectFromTwips(5280, 4200, 975, 255),
                         smallFont(), Qt::AlignLeft, spoken::wonCaptionDescription());
    c.Label2 = makeLabel(client, "Label2", "Perdudes", rectFromTwips(6480, 4200, 735, 255),
                         smallFont(), Qt::AlignLeft, spoken::lostCaptionDescription());

    c.Frmsolucio =
        makeFrame(client, "Frmsolucio", "Solució...", rectFromTwips(5280, 3000, 2055, 975),
                  spoken::solutionFrameDescription());
    c.CmdSolucio =
        makeButton(c.Frmsolucio, "CmdSolucio", "&Solució", rectFromTwips(480, 360, 1095, 375),
                   windowFont(), spoken::solutionButtonDescription());
    c.Frmqualificacio =
        makeFrame(client, "Frmqualificacio", "Qualificació...", rectFromTwips(5280, 240, 2055, 975),
                  spoken::verdictFrameDescription());
    c.Lblqualificacio = makeLabel(c.Frmqualificacio, "Lblqualificacio", QString(),
                                  rectFromTwips(240, 360, 1575, 375), windowFont(), Qt::AlignLeft,
                                  spoken::verdictDescription());
    c.Frmpartides =
        makeFrame(client, "Frmpartides", "Mes partides...", rectFromTwips(5280, 1560, 2055, 1095),
                  spoken::questionFrameDescription());
    // The two buttons belong to the window and lie in front of the frame.
    c.Cmdyes = makeButton(client, "Cmdyes", "&Si", rectFromTwips(5640, 2040, 495, 375),
                          windowFont(), spoken::yesButtonDescription());
    c.Cmdno = makeButton(client, "Cmdno", "&No", rectFromTwips(6600, 2040, 495, 375), windowFont(),
                         spoken::noButtonDescription());
    c.Frmqualificacio->hide();
    c.Frmpartides->hide();
    c.Cmdyes->hide();
    c.Cmdno->hide();

    c.Label3 = makeLabel(client, "Label3", "    Morts                  Ferits",
                         rectFromTwips(2040, 4680, 2415, 255), windowFont(), Qt::AlignLeft,
                         spoken::columnsDescription());
    c.Lblrecordatori =
        makeLabel(client, "Lblrecordatori",
                  "               Recorda que els nombres que introdueixis no es poden repetir",
                  rectFromTwips(120, 5160, 7335, 375), windowFont(), Qt::AlignHCenter,
                  spoken::reminderDescription());
    textColours.set(c.Lblrecordatori, ferritsRed());

    for (int i = 0; i < kBoxes; ++i) {
        QLineEdit* box =
            makeBox(client, indexedName("Txtnum", i), rectFromTwips(boxLeft(i), 360, 375, 375),
                    msSansSerif(13.5), Qt::AlignCenter);
        box->setEchoMode(QLineEdit::Password);
        box->setStyle(codeBoxStyle);
        // The hidden code never travels over the accessibility bus.
        keepTextOffAccessibilityBus(box);
        describe(box, spoken::codeBoxName(positionFromLeft(i)),
                 spoken::codeBoxDescription(positionFromLeft(i)));
        c.Txtnum[i] = box;
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            QLineEdit* box = makeBox(client, indexedName(QStringLiteral("Txtjugada%1").arg(row), i),
                                     rectFromTwips(boxLeft(i), rowTop(row), 375, 375), smallFont(),
                                     Qt::AlignCenter);
            describe(box, spoken::guessBoxName(row, positionFromLeft(i)),
                     spoken::guessBoxDescription(row, positionFromLeft(i)));
            keepEntryLegibleWhenDisabled(box);
            refuseTypingWithAlt(box);
            box->hide();
            c.Txtjugada[row - 1][i] = box;
        }
    }
    for (int k = 0; k < kRows; ++k) {
        const QString row = QString::number(k + 1);
        c.Label[k] = makeLabel(client, indexedName("Label", k), row,
                               rectFromTwips(120, rowTop(k + 1), 255, 255), windowFont(),
                               Qt::AlignLeft, spoken::rowNumberDescription(k + 1));
        c.Label[k]->hide();
        c.Lblmorts[k] = makeLabel(client, indexedName("Lblmorts", k), QString(),
                                  rectFromTwips(2160, rowTop(k + 1), 615, 255), windowFont(),
                                  Qt::AlignHCenter, spoken::mortsDescription(k + 1));
        textColours.set(c.Lblmorts[k], desktopColour());
        c.Lblferits[k] = makeLabel(client, indexedName("Lblferits", k), QString(),
                                   rectFromTwips(3360, rowTop(k + 1), 855, 255), windowFont(),
                                   Qt::AlignHCenter, spoken::feritsDescription(k + 1));
        textColours.set(c.Lblferits[k], ferritsRed());
    }

    c.announcer = new Announcer(client, spoken::announcerName(), spoken::announcerDescription());

    // Focus order: the button, the tallies, the code boxes, each row from its rightmost
    // box to its leftmost, then the solution and the panel's buttons.
    QWidget* previous = c.Cmdinici;
    const auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(c.txtguanyades);
    chain(c.txtperdudes);
    for (QLineEdit* box : c.Txtnum)
        chain(box);
    for (const auto& row : c.Txtjugada)
        for (QLineEdit* box : row)
            chain(box);
    chain(c.CmdSolucio);
    chain(c.Cmdyes);
    chain(c.Cmdno);
    return c;
}

} // namespace quilovanta::game
