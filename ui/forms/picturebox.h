#pragma once

#include <QFrame>
#include <QPixmap>

namespace quilovanta {

// A picture box: a sunken 2-pixel frame that shows a picture at its own size from the
// inner top-left corner, neither scaled nor centred, cutting off what does not fit.
// It can take the keyboard focus, by the Tab key or a click. Without a picture it
// stays empty.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace quilovanta
