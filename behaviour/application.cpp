#include "behaviour/application.h"

namespace quilovanta::behaviour {

namespace {
Text& helpFileSetting() {
    static Text name;
    return name;
}
} // namespace

const Text& applicationHelpFile() {
    return helpFileSetting();
}

void setApplicationHelpFile(TextView name) {
    helpFileSetting() = Text(name);
}

} // namespace quilovanta::behaviour
