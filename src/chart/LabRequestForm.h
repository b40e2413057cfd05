#pragma once

// The laboratory request form of a request save: after the save has committed, the laboratory rows it recorded for
// the signed-in user go into the laboratory's print buffer, one entry per exam, each request is stamped with the
// form's print group (when the reprint is in use), and the form is printed at once or shown in a report window. At
// the site that confirms its printouts, the print confirmation follows.
//
// The values the form reads are those the save used and left: the validated user, the requesting doctor, the
// server's time of the save, the reference number of the laboratory charging, the patient's transplant and dialysis
// flags. Nothing here changes them.

#include "chart/frmFinal.h"

#include <QString>

namespace chart {

class LabRequestForm : public ChartPart {
public:
    explicit LabRequestForm(frmFinal& chart);

    // Fills the buffer with the save's laboratory rows and prints the form with the priority and the section of the
    // last row; no row: nothing is written or printed. Then, at site BALQ while the user has laboratory work rows,
    // the print confirmation (frmPrintRequestForm). A database or report error shows the error box; the saved
    // requests stay as they are.
    void BuildLabRequestForm();
    // The report with its nineteen values for one priority ("Y" STAT, else routine) and section.
    void PrintLabRequestForm(const QString& priority, const QString& section);

    // The print group stamped on the requests of one form: the visit number as the header holds it, the user and the
    // server's time of the save in its general text form, joined.
    QString PrintGroup() const;

private:
    bool FillAndPrint();
};

} // namespace chart
