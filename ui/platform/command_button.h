#pragma once

#include <QPushButton>

namespace quilovanta {

// A command button. Its access key (Alt and the letter marked by "&") clicks it at
// once, as a click of the mouse or Enter does. The toolkit's own button answers an
// access key with an animated click instead: it holds itself down and clicks only
// 100 ms later, so that the window or the message the click opens comes a tenth of a
// second late. A key that two visible buttons share still only moves the focus
// between them, as the toolkit does.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace quilovanta
