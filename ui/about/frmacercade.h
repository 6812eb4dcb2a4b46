#pragma once

#include <QDialog>

// The About window. (Being built.)
class frmacercade : public QDialog {
    Q_OBJECT
public:
    explicit frmacercade(QWidget* parent = nullptr);
};
