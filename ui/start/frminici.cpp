#include "ui/start/frminici.h"

frmInici::frmInici(quilovanta::Services& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("Inici del QuilovAnta"));
}
