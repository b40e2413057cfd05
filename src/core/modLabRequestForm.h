#pragma once

// The laboratory request form: the laboratory's per-user print buffer (LABORATORY..Lab_CleanUp_tbLabRequestForm
// empties a user's entries, LABORATORY..Lab_SaveRequestForm adds one exam) and the print of the form, which lays
// the buffer of one user out under a header of nineteen parameter values. The chart's print after a request save,
// the two reprint windows and the print confirmation after a save all fill and print through here, each with its
// own values. Nothing here traps errors: a db::Error reaches the caller's handler.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace core::labform {

// The report files of the form ("\Reports\" under the program folder, as the callers name them).
inline const QString RequestFormReport = QStringLiteral("LabRequestForm.RPT");
inline const QString ReprintFormReport = QStringLiteral("LabRequestForm_Reprint.RPT");

// The form's captions.
inline const QString RequestFormCaption = QStringLiteral("LABORATORY REQUEST FORM");
inline const QString ReprintFormCaption = QStringLiteral("REPRINT LABORATORY REQUEST FORM");

// One exam of the buffer: the twelve arguments of LABORATORY..Lab_SaveRequestForm, in order, all texts.
struct BufferEntry {
    QString FormKind = QStringLiteral("NS"); // 1 the form kind: "NS" the nursing station's
    QString ExamID;                          // 2
    QString SpecimenID;                      // 3
    QString OwnerID;                         // 4 the user whose buffer holds the entry
    QString SectionID;                       // 5
    QString NurseID;                         // 6
    QString Stat;                            // 7 "Y"/"N", or "STAT"/"Routine"
    QString AccountNumber;                   // 8
    QString RequestNum;                      // 9
    QString DoctorCode;                      // 10
    QString RequestDate;                     // 11 "mm/dd/yyyy hh:mm:ss AM/PM"
    QString UserID;                          // 12
};

// Empties the user's buffer entries.
void CleanUp(db::Connection& connection, const QString& userId);
// Adds one exam to the buffer.
void Append(db::Connection& connection, const BufferEntry& entry);

// The request date as the buffer takes it: "mm/dd/yyyy hh:mm:ss AM/PM" (empty for a null date).
QString RequestDateText(const QDateTime& date);
// The same for a value read from the database: a date, or a text that reads as one; Null or anything else gives the
// empty text.
QString RequestDateText(const QVariant& value);

// The printable transplant and dialysis texts (TransplantText, DialysisText) from the flags, trimmed: transplant
// "0" "Non_Transplant", "1" "Transplant"; dialysis "0" "None", "1" "Pre-Dialysis", "2" "Post-Dialysis". Any other
// value leaves that text as it was.
void SetTransplantDialysisTexts(const QString& transplantFlag, const QString& dialysisFlag);

// "STAT" when the flag, trimmed, is "Y"; "ROUTINE" otherwise (the form's header).
QString PriorityText(const QString& statFlag);

// The form's header values, in the order of the report's parameters. The reprint layout takes the first eighteen.
struct FormParameters {
    QString HospitalAddress;      // 1
    QString HospitalPhone;        // 2
    QString HospNum;              // 3
    QString IdNum;                // 4
    QString PatientName;          // 5
    QString Age;                  // 6
    QString Sex;                  // 7
    QString Room;                 // 8
    QString Accommodation;        // 9
    QString ReferenceNum;         // 10 the charge (reference) number
    QString Blank;                // 11 always empty
    QString Priority;             // 12 "STAT" or "ROUTINE"
    QString TransplantText;       // 13
    QString DialysisText;         // 14
    QString RequestingDoctorName; // 15
    QString PatientKind;          // 16 "In-Patient" or "Out-Patient"
    QString UserID;               // 17 the owner of the buffer entries the form lays out
    QString Section;              // 18
    QString ReprintMark;          // 19 "D" on the reprint of a print group, else empty

    // The first `count` values (19 for LabRequestForm.RPT, 18 for the reprint layout).
    QList<QVariant> Values(int count = 19) const;
};

// The parameters every form starts from: the hospital's address and phone, the transplant and dialysis texts as
// they stand.
FormParameters BaseParameters();

// Prepares the report (program folder + "\Reports\" + file) with the first `count` parameters and shows it without
// a group tree at zoom 125: printed at once, in a modal report window, or in a modeless one.
void PrintForm(const QString& reportFile, const FormParameters& parameters, int count, const QString& caption,
               bool directPrint, bool modal);

} // namespace core::labform
