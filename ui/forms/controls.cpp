#include "ui/forms/controls.h"

#include "ui/access/access_key.h"
#include "ui/forms/picturebox.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace quilovanta {

QString indexedName(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                 Qt::Alignment alignment, const QString& accessibleDescription) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setGeometry(place);
    label->setAccessibleDescription(accessibleDescription);
    return label;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, const QString& accessibleDescription) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(true);
    clickAtOnceOnAccessKey(button);
    button->setAccessibleDescription(accessibleDescription);
    return button;
}

PictureBox* newPictureBox(QWidget* parent, const QRect& place, const QPixmap& picture,
                          const QString& accessibleName, const QString& accessibleDescription) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(place);
    box->setPicture(picture);
    box->setAccessibleName(accessibleName);
    box->setAccessibleDescription(accessibleDescription);
    return box;
}

void setForeColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace quilovanta
