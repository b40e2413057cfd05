#include "registration/frmRegisteredERPatient.h"

namespace registration {

frmRegisteredERPatient::frmRegisteredERPatient(QWidget* parent) : QDialog(parent) {}

} // namespace registration
