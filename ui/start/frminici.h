#pragma once

#include "ui/platform/services.h"

#include <QWidget>

// The start window. (Being built.)
class frmInici : public QWidget {
    Q_OBJECT
public:
    explicit frmInici(quilovanta::Services& services, QWidget* parent = nullptr);

private:
    quilovanta::Services& services_;
};
