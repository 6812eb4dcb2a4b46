#include "ui/game/frmjoc.h"

FrmJoc::FrmJoc(quilovanta::Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
    setWindowTitle(QStringLiteral("Quilovanta"));
}
