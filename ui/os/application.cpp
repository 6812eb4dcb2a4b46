#include "ui/os/application.h"

namespace quilovanta {

namespace {
QString& helpFileSetting() {
    static QString name;
    return name;
}
} // namespace

QString applicationHelpFile() {
    return helpFileSetting();
}

void setApplicationHelpFile(const QString& name) {
    helpFileSetting() = name;
}

} // namespace quilovanta
