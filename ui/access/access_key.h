#pragma once

class QAbstractButton;

namespace quilovanta {

// Makes the button's access key (Alt and the letter marked by "&") click it at once,
// as a click of the mouse or Enter does. The toolkit's own button answers an access
// key with an animated click instead: it holds itself down and clicks only 100 ms
// later, so that the window or the message the click opens comes a tenth of a second
// late. A key that two shown buttons share still only moves the focus between them,
// as the toolkit does.
void clickAtOnceOnAccessKey(QAbstractButton* button);

} // namespace quilovanta
