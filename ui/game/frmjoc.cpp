#include "ui/game/frmjoc.h"

#include "assets/assets.h"
#include "core/scoring.h"
#include "core/secret_code.h"
#include "ui/about/frmacercade.h"
#include "ui/access/announcer.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/fonts.h"
#include "ui/forms/windows.h"
#include "ui/game/spoken.h"
#include "ui/os/application.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <string_view>

using namespace quilovanta;
using namespace quilovanta::game;

namespace {

// A box's text as the rules see it: its exact UTF-16 characters.
std::u16string_view textView(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString shown(Number value) {
    return QString::fromStdString(formatNombre(value));
}

} // namespace

FrmJoc::FrmJoc(Services& services, QWidget* parent)
    : QMainWindow(parent, kSizableWindowWithoutMaximise), services_(services) {
    setObjectName(QStringLiteral("FrmJoc"));
    setWindowTitle(QStringLiteral("Quilovanta"));
    setWindowIcon(assets::programIcon());
    setFont(msSansSerif(9.75));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    m_ = buildMenus(menuBar());
    // A child of the window made after the client area, so it outlives the code boxes
    // that use it when the window is destroyed.
    auto* codeBoxStyle = new PasswordStarStyle;
    codeBoxStyle->setParent(this);
    c_ = buildClientArea(client, codeBoxStyle, *new FixedTextColours(this));
    // No resize handling: the controls keep their places whatever the window's size.
    // The menu bar is measured in the font the style gives it when it is polished (on
    // Windows, the system's menu font), as the window's layout will measure it.
    QMenuBar* bar = menuBar();
    bar->ensurePolished();
    const QSize clientSize = clientAreaSize();
    resize(clientSize.width(), clientSize.height() + bar->heightForWidth(clientSize.width()));

    connectHandlers();
    Form_Load();
    c_.Cmdinici->setFocus();
}

void FrmJoc::connectHandlers() {
    using RowEntry = void (FrmJoc::*)(Number);
    static constexpr std::array<RowEntry, kRows> rowEntries = {
        &FrmJoc::Txtjugada1_Change, &FrmJoc::Txtjugada2_Change, &FrmJoc::Txtjugada3_Change,
        &FrmJoc::Txtjugada4_Change, &FrmJoc::Txtjugada5_Change, &FrmJoc::Txtjugada6_Change,
        &FrmJoc::Txtjugada7_Change, &FrmJoc::Txtjugada8_Change, &FrmJoc::Txtjugada9_Change,
        &FrmJoc::Txtjugada10_Change};
    for (int row = 1; row <= kRows; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            const RowEntry entry = rowEntries[row - 1];
            const auto index = static_cast<Number>(i);
            connect(box(row, i), &QLineEdit::textChanged, this,
                    [this, entry, index] { (this->*entry)(index); });
        }
    }
    connect(c_.Cmdinici, &QPushButton::clicked, this, &FrmJoc::Cmdinici_Click);
    connect(c_.CmdSolucio, &QPushButton::clicked, this, &FrmJoc::CmdSolucio_Click);
    connect(c_.Cmdyes, &QPushButton::clicked, this, &FrmJoc::Cmdyes_Click);
    connect(c_.Cmdno, &QPushButton::clicked, this, &FrmJoc::cmdno_Click);

    for (std::size_t n = 0; n < m_.numero.size(); ++n) {
        const auto index = static_cast<Number>(n + 1);
        connect(m_.numero[n], &QAction::triggered, this, [this, index] { numero_Click(index); });
    }
    for (std::size_t n = 0; n < m_.MNUGENERA.size(); ++n) {
        const auto index = static_cast<Number>(n + 1);
        connect(m_.MNUGENERA[n], &QAction::triggered, this,
                [this, index] { MNUGENERA_Click(index); });
    }
    connect(m_.MNUDIFICIL, &QAction::triggered, this, &FrmJoc::MNUDIFICIL_Click);
    connect(m_.MNUFACIL, &QAction::triggered, this, &FrmJoc::MNUFACIL_Click);
    connect(m_.MNUEND, &QAction::triggered, this, &FrmJoc::MNUEND_Click);
    connect(m_.MNUINSTRUCCIONS, &QAction::triggered, this, &FrmJoc::MNUINSTRUCCIONS_Click);
    connect(m_.MNUREFERENT, &QAction::triggered, this, &FrmJoc::MNUREFERENT_Click);
}

QLineEdit* FrmJoc::box(int row, int index) const {
    return c_.Txtjugada[row - 1][index];
}

void FrmJoc::setSettingsMenusEnabled(bool enabled) {
    m_.MNUJUGADES->menuAction()->setEnabled(enabled);
    m_.MNUMODE->menuAction()->setEnabled(enabled);
    m_.MNUDIFICULTAT->menuAction()->setEnabled(enabled);
}

void FrmJoc::Form_Load() {
    const QString won = c_.txtguanyades->text();
    const QString lost = c_.txtperdudes->text();
    loadState(state_, textView(won), textView(lost),
              [this] { source_ = services_.newSeededSource(); });
    c_.Lblrecordatori->hide();
    nameTalliesByValue();
}

void FrmJoc::Cmdinici_Click() {
    const Code code = drawCode(*source_);
    for (int i = 0; i < kBoxes; ++i)
        c_.Txtnum[i]->setText(QString::fromStdU16String(code[i]));
    setSettingsMenusEnabled(false);
    c_.Lblrecordatori->show();
    for (int row = 1; row <= state_.jugades; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            box(row, i)->show();
            box(row, i)->setEnabled(false);
        }
    }
    for (int k = 0; k < state_.jugades; ++k)
        c_.Label[k]->show();
    for (QLineEdit* codeBox : c_.Txtnum)
        codeBox->setEnabled(false);
    // The first box takes the focus before the focused button is disabled: otherwise the
    // focus would pass through the next control in the focus order, the won-games tally,
    // and a screen reader would start to say it.
    openWithNews(1, spoken::reminder());
    c_.Cmdinici->setEnabled(false);
}

void FrmJoc::Txtjugada1_Change(Number Index) {
    rowChange(1, Index);
}
void FrmJoc::Txtjugada2_Change(Number Index) {
    rowChange(2, Index);
}
void FrmJoc::Txtjugada3_Change(Number Index) {
    rowChange(3, Index);
}
void FrmJoc::Txtjugada4_Change(Number Index) {
    rowChange(4, Index);
}
void FrmJoc::Txtjugada5_Change(Number Index) {
    rowChange(5, Index);
}
void FrmJoc::Txtjugada6_Change(Number Index) {
    rowChange(6, Index);
}
void FrmJoc::Txtjugada7_Change(Number Index) {
    rowChange(7, Index);
}
void FrmJoc::Txtjugada8_Change(Number Index) {
    rowChange(8, Index);
}
void FrmJoc::Txtjugada9_Change(Number Index) {
    rowChange(9, Index);
}
void FrmJoc::Txtjugada10_Change(Number Index) {
    rowChange(10, Index);
}

// The row handler: takes one entry per box from left to right and scores the row
// when its rightmost box (index 0) is filled.
void FrmJoc::rowChange(int row, Number Index) {
    if (box(row, Index)->text().isEmpty())
        return; // the program emptied the box
    state_.morts = 0;
    state_.ferits = 0;
    // The box to the right opens and takes the focus before the filled box closes, so
    // the focus goes straight from one box to the next instead of passing through the
    // next control in the focus order (which a screen reader would announce).
    QLineEdit* const filled = box(row, Index);
    --Index;
    if (Index >= 0) {
        box(row, Index)->setEnabled(true);
        box(row, Index)->setFocus();
        filled->setEnabled(false);
        // The first box has given its news; the focus has left it, so the change of
        // name is not read out.
        if (filled == box(row, 3))
            filled->setAccessibleName(spoken::guessBoxName(row, 1));
        return;
    }

    // The row is full: it is scored.
    std::array<QString, kBoxes> secretTexts;
    std::array<QString, kBoxes> guessTexts;
    CodeView secret;
    CodeView guess;
    for (int i = 0; i < kBoxes; ++i) {
        secretTexts[i] = c_.Txtnum[i]->text();
        guessTexts[i] = box(row, i)->text();
        secret[i] = textView(secretTexts[i]);
        guess[i] = textView(guessTexts[i]);
    }
    const Score score = puntuaJugada(secret, guess);
    const bool lastRow = row == kRows || box(row + 1, 3)->isHidden();
    const Outcome outcome = resultatJugada(score.morts, lastRow);
    // The focus moves before the filled box closes, for the same reason as above: to the
    // next row when the game goes on, and to "&Si" when it ends, where the player's next
    // act is and where Enter answers the panel's question.
    if (outcome == Outcome::continua) {
        openWithNews(row + 1, spoken::scoredRow(row, score.morts, score.ferits));
    } else {
        c_.Cmdyes->show();
        c_.Cmdyes->setFocus();
    }
    filled->setEnabled(false);

    for (int i = 0; i < kBoxes; ++i)
        if (score.exact[i] && state_.dificil == 0)
            setBoxBackground(box(row, i), exactBoxGreen());
    state_.morts = score.morts;
    comprueba();
    state_.ferits = score.ferits;
    c_.Lblmorts[row - 1]->setText(shown(state_.morts));
    c_.Lblferits[row - 1]->setText(shown(state_.ferits));

    switch (outcome) {
    case Outcome::guanyada:
        break; // comprueba has shown the win
    case Outcome::continua:
        break; // the next row is open
    case Outcome::perduda:
        showPanel(QStringLiteral("Otra vez sera..."));
        recordOutcome(state_, Outcome::perduda);
        c_.txtperdudes->setText(shown(state_.perdudes));
        nameTalliesByValue();
        break;
    }
    if (outcome != Outcome::continua)
        announceGameOver(row);
}

void FrmJoc::comprueba() {
    if (state_.morts != 4)
        return;
    showPanel(QStringLiteral("El mejor"));
    recordOutcome(state_, Outcome::guanyada);
    c_.txtguanyades->setText(shown(state_.guanyades));
    nameTalliesByValue();
    for (int i = 0; i < kBoxes; ++i)
        for (int row = 1; row <= kRows; ++row)
            box(row, i)->setEnabled(false);
}

void FrmJoc::showPanel(const QString& verdict) {
    c_.Frmpartides->show();
    c_.Frmqualificacio->show();
    c_.Cmdyes->show();
    c_.Cmdno->show();
    c_.Lblqualificacio->setText(verdict);
}

// Opens the first box of `row`, whose name carries `news` for as long as it waits for
// its entry, and gives it the focus: the screen reader says the news first.
void FrmJoc::openWithNews(int row, const QString& news) {
    QLineEdit* const first = box(row, 3);
    first->setAccessibleName(spoken::withNews(news, spoken::guessBoxName(row, 1)));
    first->setEnabled(true);
    first->setFocus();
}

void FrmJoc::nameTalliesByValue() {
    c_.txtguanyades->setAccessibleName(spoken::wonTally(state_.guanyades));
    c_.txtperdudes->setAccessibleName(spoken::lostTally(state_.perdudes));
}

void FrmJoc::announceGameOver(int row) {
    c_.announcer->announce(spoken::gameOver(c_.Lblqualificacio->text(), row, state_.morts,
                                            state_.ferits, state_.guanyades, state_.perdudes));
}

void FrmJoc::Cmdyes_Click() {
    renacimiento();
}

void FrmJoc::cmdno_Click() {
    services_.programEnd.endNow();
    return; // nothing of the window runs after the end
}

void FrmJoc::CmdSolucio_Click() {
    const QString code =
        c_.Txtnum[3]->text() + c_.Txtnum[2]->text() + c_.Txtnum[1]->text() + c_.Txtnum[0]->text();
    services_.messages.showInformation(this, QString::fromLatin1(kApplicationTitle), code);
}

// The new-game reset: hides and empties the rows of the finished game and gives back
// the controls that a game locks.
void FrmJoc::renacimiento() {
    c_.Cmdinici->setEnabled(true);
    // Straight to the start button: hiding the focused "&Si" first would pass the focus
    // to "&No" on its way.
    c_.Cmdinici->setFocus();
    setSettingsMenusEnabled(true);
    c_.Frmpartides->hide();
    c_.Frmqualificacio->hide();
    c_.Cmdyes->hide();
    c_.Cmdno->hide();
    c_.announcer->silence();
    for (int i = 0; i < kBoxes; ++i) {
        for (int row = 1; row <= state_.jugades; ++row) {
            box(row, i)->setEnabled(true);
            box(row, i)->hide();
            box(row, i)->setText(QString()); // the row handler ignores an empty text
        }
    }
    for (int i = 0; i < kBoxes; ++i)
        for (int row = 1; row <= kRows; ++row)
            setBoxBackground(box(row, i), resetBoxWhite());
    for (int k = 0; k < kRows; ++k) {
        c_.Lblmorts[k]->setText(QString());
        c_.Lblferits[k]->setText(QString());
    }
    for (QLineEdit* codeBox : c_.Txtnum)
        codeBox->setText(QString());
}

void FrmJoc::numero_Click(Number index) {
    m_.numero[state_.jugades - 1]->setChecked(false);
    state_.jugades = static_cast<Number>(m_.numero[index - 1]->text().toShort());
    m_.numero[index - 1]->setChecked(true);
}

void FrmJoc::MNUGENERA_Click(Number index) {
    m_.MNUGENERA[state_.modeGenera - 1]->setChecked(false);
    state_.modeGenera = index;
    m_.MNUGENERA[index - 1]->setChecked(true);
}

void FrmJoc::MNUDIFICIL_Click() {
    m_.MNUFACIL->setChecked(false);
    state_.dificil = 1;
    m_.MNUDIFICIL->setChecked(true);
}

void FrmJoc::MNUFACIL_Click() {
    m_.MNUDIFICIL->setChecked(false);
    state_.dificil = 0;
    m_.MNUFACIL->setChecked(true);
}

void FrmJoc::MNUEND_Click() {
    services_.programEnd.endNow();
    return; // nothing of the window runs after the end
}

void FrmJoc::MNUINSTRUCCIONS_Click() {
    setApplicationHelpFile(QStringLiteral("ajuda.hlp"));
    const QString helpFile = applicationHelpFile();
    static_cast<void>(services_.help.showContents(this, helpFile)); // the answer is ignored
}

void FrmJoc::MNUREFERENT_Click() {
    showOwnWindow<frmacercade>();
    close(); // the window owns itself, so closing it destroys it with its state
}
