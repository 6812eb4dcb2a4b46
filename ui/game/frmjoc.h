#pragma once

#include "ui/platform/services.h"

#include <QMainWindow>

// The game window. (Being built.)
class FrmJoc : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmJoc(quilovanta::Services& services, QWidget* parent = nullptr);

private:
    quilovanta::Services& services_;
};
