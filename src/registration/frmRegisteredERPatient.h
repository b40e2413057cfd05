#pragma once

// The list of registered ER patients (to be built).

#include <QDialog>

namespace registration {

class frmRegisteredERPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmRegisteredERPatient(QWidget* parent = nullptr);
};

} // namespace registration
