/*
 * Fills the laboratory's print buffer through two stored procedures and prints the form under a
 * header of parameters. CleanUp comes first, so that old entries don't mix with the new ones, then
 * Append for each exam, then PrintForm. SetTransplantDialysisTexts has to run before
 * BaseParameters, which copies the program-wide texts as they stand.
 */
#include "core/modLabRequestForm.h"

#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/vb/DateTime.h"

namespace core::labform {

void CleanUp(db::Connection& connection, const QString& userId)
{
    connection.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {userId});
}

void Append(db::Connection& connection, const BufferEntry& e)
{
    // The arguments go by position, so this list must keep the order of BufferEntry's fields.
    connection.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                                {e.FormKind, e.ExamID, e.SpecimenID, e.OwnerID, e.SectionID, e.NurseID, e.Stat,
                                 e.AccountNumber, e.RequestNum, e.DoctorCode, e.RequestDate, e.UserID});
}

QString RequestDateText(const QDateTime& date) { return date.isValid() ? vb::DateTimeText(date) : QString(); }

QString RequestDateText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return RequestDateText(value.toDateTime());
    // A date without a time counts from midnight: 5 March 2024 gives "03/05/2024 12:00:00 AM".
    if (value.metaType().id() == QMetaType::QDate)
        return RequestDateText(value.toDate().startOfDay());
    if (const std::optional<QDateTime> date = vb::TryCDate(value.toString()))
        return RequestDateText(*date);
    return {};
}

void SetTransplantDialysisTexts(const QString& transplantFlag, const QString& dialysisFlag)
{
    const QString transplant = transplantFlag.trimmed();
    if (transplant == QLatin1String("0"))
        TransplantText = QStringLiteral("Non_Transplant");
    else if (transplant == QLatin1String("1"))
        TransplantText = QStringLiteral("Transplant");
    const QString dialysis = dialysisFlag.trimmed();
    if (dialysis == QLatin1String("0"))
        DialysisText = QStringLiteral("None");
    else if (dialysis == QLatin1String("1"))
        DialysisText = QStringLiteral("Pre-Dialysis");
    else if (dialysis == QLatin1String("2"))
        DialysisText = QStringLiteral("Post-Dialysis");
}

QString PriorityText(const QString& statFlag)
{
    // The compare is exact: "y" and even "STAT" give "ROUTINE", so pass the "Y"/"N" flag.
    return statFlag.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

QList<QVariant> FormParameters::Values(int count) const
{
    // The place in this list ties a value to its report parameter; one put in the middle shifts
    // those after it.
    const QList<QVariant> all{HospitalAddress, HospitalPhone, HospNum,        IdNum,          PatientName,
                              Age,             Sex,           Room,           Accommodation,  ReferenceNum,
                              Blank,           Priority,      TransplantText, DialysisText,   RequestingDoctorName,
                              PatientKind,     UserID,        Section,        ReprintMark};
    // A count of 18 leaves out ReprintMark; counts below 0 or above 19 are brought into range.
    return all.mid(0, qBound(0, count, int(all.size())));
}

FormParameters BaseParameters()
{
    FormParameters p;
    p.HospitalAddress = HospitalAddress;
    p.HospitalPhone = HospitalPhone;
    p.TransplantText = TransplantText;
    p.DialysisText = DialysisText;
    return p;
}

void PrintForm(const QString& reportFile, const FormParameters& parameters, int count, const QString& caption,
               bool directPrint, bool modal)
{
    // Has to come first: ShowReport is given no file and shows what was prepared here.
    PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + reportFile, parameters.Values(count));
    ShowReport(false, caption, directPrint, modal, 125);
}

} // namespace core::labform
