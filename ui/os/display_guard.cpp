#include "ui/os/display_guard.h"

#include "ui/os/this_os.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace quilovanta {

namespace {

// A message held back while the display is being opened. The context's strings may
// point into temporaries, so they are copied.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

const char* guardedProgram = "quilovanta";
QList<HeldMessage> heldMessages;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal error while the application object is made is a platform
        // that could not be opened.
        std::fprintf(stderr, "%s: no s'ha pogut obrir cap pantalla (%s)\n", guardedProgram,
                     this_os::displayAdvice());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                         QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* programName) {
    guardedProgram = programName;
    qInstallMessageHandler(holdOrFail);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(nullptr);
    const QList<HeldMessage> messages = std::exchange(heldMessages, {});
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace quilovanta
