#include "ui/forms/picturebox.h"

#include "ui/access/accessible_role.h"

#include <QPainter>

namespace quilovanta {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    // The Windows-style sunken panel is always 2 pixels wide, whatever the style.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Graphic);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}

} // namespace quilovanta
