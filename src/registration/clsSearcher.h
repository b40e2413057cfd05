#pragma once

// The look-up shared by the admission-type and vessel boxes of the registration: a typed code or name that matches
// exactly one row is taken at once, none gives "Invalid code.", several let the nurse pick one in frmSearcher.

#include <QString>

namespace registration
{

class clsSearcher
{
public:
    // Asks PATIENT_DATA..sp_Adm_SearchAdmissionType with the code as typed (possibly empty). True when one row
    // matched or the nurse picked one; Code() and Description() then hold it. The argument is not changed.
    bool SearchAdmissionType(QString& code);
    // Looks a vessel up by the beginning of its name (the typed text is matched literally, "%" and "_" included).
    // True when one vessel matched or the nurse picked one from the list of all vessels.
    bool SearchVessel(QString& name);

    // The last successful search; a failed or abandoned search leaves them as they were.
    const QString& Code() const { return code_; }
    const QString& Description() const { return description_; }

private:
    QString code_;
    QString description_;
};

// The program's one searcher, created on first use and kept for the whole run.
clsSearcher& AdmTypeSearcher();

} // namespace registration
