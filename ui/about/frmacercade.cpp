#include "ui/about/frmacercade.h"

#include "assets/assets.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/fonts.h"
#include "ui/forms/picturebox.h"
#include "ui/forms/twips.h"
#include "ui/os/application.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using quilovanta::rectFromTwips;

namespace {

// A dialog frame with only the close button. A Qt::Dialog without a parent is still
// marked transient for the application's group on X11, which keeps it out of the
// task bar while leaving it the normal title bar.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The labels' text is black in a light colour scheme, the scheme's own text colour in
// another (see FixedTextColours).
QLabel* newBlackLabel(QWidget* window, quilovanta::FixedTextColours* colours, const char* name,
                      const QString& text, const QRect& place,
                      const QString& accessibleDescription) {
    QLabel* label = quilovanta::newLabel(window, QLatin1String(name), text, place, Qt::AlignLeft,
                                         accessibleDescription);
    colours->set(label, Qt::black);
    return label;
}

QPushButton* newOkButton(QWidget* window) {
    auto* button = new QPushButton(QStringLiteral("Aceptar"), window);
    button->setObjectName(QStringLiteral("cmdOK"));
    button->setGeometry(rectFromTwips(4320, 1920, 1245, 345));
    button->setDefault(true);
    button->setAccessibleName(QStringLiteral("Aceptar"));
    button->setAccessibleDescription(QStringLiteral("Tanca aquesta finestra"));
    return button;
}

// A solid grey line one pixel wide, from (120, 1680) to (5070, 1680) in twips.
QFrame* newLine(QWidget* window) {
    auto* line = new QFrame(window);
    line->setObjectName(QStringLiteral("Line1"));
    line->setProperty("index", 1);
    line->setAccessibleName(QStringLiteral("Línia separadora"));
    line->setAccessibleDescription(QStringLiteral("Separa la descripció del joc de l'advertiment"));
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(quilovanta::pixelsFromTwips(120), quilovanta::pixelsFromTwips(1680),
                      quilovanta::pixelsFromTwips(5070 - 120), 1);
    quilovanta::setForeColour(line, QColor(128, 128, 128));
    return line;
}

} // namespace

frmacercade::frmacercade(QWidget* parent)
    : QDialog(parent, kFixedDialog), textColours(new quilovanta::FixedTextColours(this)),
      Picture1(quilovanta::newPictureBox(
          this, rectFromTwips(240, 240, 1095, 975), quilovanta::assets::aboutPicture(),
          QStringLiteral("Imatge de baldufes"),
          QStringLiteral("Baldufes vermelles que giren sobre un fons blau quadriculat"))),
      cmdOK(newOkButton(this)), Line1(newLine(this)),
      lblDescription(newBlackLabel(
          this, textColours, "lblDescription",
          QStringLiteral("Intenta adivinar amb el nombre d'intents que tu volguis el "
                         "numero,generat aleatoriament, que amagen les 4 caselles de dalt."),
          rectFromTwips(1680, 840, 3885, 810), QStringLiteral("De què va el joc"))),
      lblTitle(newBlackLabel(this, textColours, "lblTitle", {}, rectFromTwips(1560, 240, 3885, 480),
                             QStringLiteral("Títol del programa"))),
      lblDisclaimer(newBlackLabel(
          this, textColours, "lblDisclaimer", QStringLiteral("Advertencia:  Pot crear adicció"),
          rectFromTwips(240, 1920, 3390, 345), QStringLiteral("Advertiment"))) {
    setObjectName(QStringLiteral("frmacercade"));
    setAccessibleDescription(QStringLiteral("Quant al joc: el seu títol i de què va"));
    setWindowIcon(quilovanta::assets::programIcon());
    setFont(quilovanta::msSansSerif(8.25));
    setFixedSize(quilovanta::sizeFromTwips(5730, 2445));
    setSizeGripEnabled(false);
    lblDescription->setWordWrap(true);

    setTabOrder(cmdOK, Picture1);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmacercade::cmdOK_Click);

    Form_Load();
}

void frmacercade::Form_Load() {
    const QString title = QString::fromLatin1(quilovanta::kApplicationTitle);
    setWindowTitle(QStringLiteral("Acerca de ") + title);
    lblTitle->setText(title);
}

void frmacercade::cmdOK_Click() {
    close();
}

void frmacercade::keyPressEvent(QKeyEvent* event) {
    // "Aceptar" is the cancel button too: Esc clicks it.
    if (event->matches(QKeySequence::Cancel)) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
