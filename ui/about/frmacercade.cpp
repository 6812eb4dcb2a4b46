#include "ui/about/frmacercade.h"

frmacercade::frmacercade(QWidget* parent) : QDialog(parent) {}
