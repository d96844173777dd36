// The choice of the script for the automation program.
#pragma once

#include <QDialog>

class THKSForm : public QDialog {
    Q_OBJECT
public:
    explicit THKSForm(QWidget* parent = nullptr);
};
