// The floor of the start-up benchmark: the least a Qt Widgets program can do to show a
// window like the start window, 357 x 304 pixels of client area with a bold underlined
// title, two buttons and two lines of text. The game's figures are read against it.
//
// With no arguments it is that bare window. Options add one ingredient of the real
// start window at a time, to measure what each one costs:
//   --picture FILE   a sunken picture box showing FILE (a JPEG needs the qjpeg plugin)
//   --icon FILE      the window icon from FILE (an .ico needs the qico plugin)
//   --fonts          the game's font families, "MS Sans Serif" then Liberation Sans

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace {

struct Ingredients {
    QString picture;
    QString icon;
    bool fonts = false;
};

Ingredients parse(const QStringList& args) {
    Ingredients in;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--picture") && i + 1 < args.size())
            in.picture = args[++i];
        else if (args[i] == QLatin1String("--icon") && i + 1 < args.size())
            in.icon = args[++i];
        else if (args[i] == QLatin1String("--fonts"))
            in.fonts = true;
    }
    return in;
}

QFont fontOf(const Ingredients& in, qreal pointSize) {
    QFont font;
    if (in.fonts)
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Ingredients in = parse(QApplication::arguments());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(357, 304);
    window.setFont(fontOf(in, 8.25));
    if (!in.icon.isEmpty())
        window.setWindowIcon(QIcon(in.icon));

    auto* title = new QLabel(QStringLiteral("Quilovanta"), &window);
    QFont titleFont = fontOf(in, 13.5);
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    title->setGeometry(232, 24, 113, 33);

    auto* enter = new QPushButton(QStringLiteral("&Entrar"), &window);
    enter->setGeometry(240, 104, 105, 33);
    auto* leave = new QPushButton(QStringLiteral("&Sortir"), &window);
    leave->setGeometry(240, 160, 105, 33);
    QObject::connect(leave, &QPushButton::clicked, &app, &QApplication::quit);

    auto* line1 = new QLabel(QStringLiteral("Troba les quatre xifres"), &window);
    line1->setGeometry(32, 232, 137, 17);
    auto* line2 = new QLabel(QStringLiteral("amagades."), &window);
    line2->setGeometry(24, 264, 137, 17);

    if (!in.picture.isEmpty()) {
        auto* picture = new QLabel(&window);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(QPixmap(in.picture));
        picture->setGeometry(16, 16, 177, 185);
    }

    enter->setFocus();
    window.show();
    return app.exec();
}
