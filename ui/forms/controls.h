#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace quilovanta {

class PictureBox;

// A window with a sizable border, the system menu, the minimise and close buttons and
// no maximise button.
inline constexpr Qt::WindowFlags kSizableWindowWithoutMaximise =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The object name of one member of a control array: "name(index)".
QString indexedName(const QString& name, int index);

// A label of plain text placed at `place`, its text at the top. It keeps its text as
// its accessible name, so a screen reader reads what the eye sees; what the label
// stands for goes into its accessible description.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 Qt::Alignment alignment, const QString& accessibleDescription);

// A command button placed at `place`. Enter clicks it when it has the focus, as the
// space bar does, also outside a dialog; its access key clicks it at once.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, const QString& accessibleDescription);

// A picture box placed at `place`, showing `picture`.
PictureBox* newPictureBox(QWidget* parent, const QRect& place, const QPixmap& picture,
                          const QString& accessibleName, const QString& accessibleDescription);

// The colour of a control's text (its fore colour).
void setForeColour(QWidget* widget, const QColor& colour);

} // namespace quilovanta
