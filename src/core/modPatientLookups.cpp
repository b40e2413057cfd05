/*
 * Answers questions about a patient, an account or a code, mainly with one query or stored
 * procedure whose first row, or mere presence of a row, is the answer. Small helpers turn a
 * missing row or a NULL into an empty text or False. The functions differ in how they fail: some
 * let the error reach the caller, some show a box and return empty or False, and some return that
 * silently, so a caller has to know which kind it uses. LoadPatientOtherInfo and
 * SavePatientOtherInfo share the program-wide transplant and dialysis flags.
 */
#include "core/modPatientLookups.h"

#include "platform/components/clsPatientSearch.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modSettings.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Errors.h"
#include "platform/vb/Strings.h"

#include <exception>

namespace core {

namespace {

db::Recordset Read(const QString& sql, const db::Args& args) { return Conn().OpenRecordset(sql, args); }

// Only the presence of a row counts; a NULL in the selected column is still a hit.
bool HasRow(const QString& sql, const db::Args& args) { return !Read(sql, args).IsEOF(); }

// The first row's text of a field; empty without a row or for NULL.
QString FirstText(const db::Recordset& rs, const QString& field) { return rs.IsEOF() ? QString() : rs.Text(field); }

// A bit or Boolean column: NULL, and a value that is no Boolean, read as False.
bool FlagValue(const QVariant& value)
{
    if (db::IsNull(value))
        return false;
    try {
        return vb::CBool(value);
    } catch (const vb::Error&) {
        return false;
    }
}

// The compare is exact: a capital B in the last place, so the number should come without trailing
// blanks.
bool IsOutPatientNumber(const QString& idNum) { return vb::Right(idNum, 1) == QLatin1String("B"); }

// The look-ups that report their own failure: critical, "Warning". A db::Error's what() is its description.
void ShowEdpWarning(const std::exception& error)
{
    ui::MsgBox(QString::fromUtf8(error.what()) + QStringLiteral("\n\nPlease notify the EDP department."),
               ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
}

// A billing date that is set: neither absent nor the zero date.
bool IsDateSet(const QDateTime& date)
{
    if (!date.isValid())
        return false;
    // Midnight of 30 December 1899 is day 0 of Visual Basic's date type, the value of a date
    // variable that was never set.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return date != zero;
}

} // namespace

bool IsDepartmentCleared(const QString& idNum, const QString& departmentCode)
{
    const db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                                  {vb::Trim(idNum), vb::Trim(departmentCode)});
    // No row and a NULL ClearDate both read as empty text, so both mean not cleared.
    return !FirstText(rs, QStringLiteral("ClearDate")).isEmpty();
}

bool IsERCashBasis(const QString& idNum)
{
    const db::Recordset rs =
        Read(QStringLiteral("SELECT OkeyER FROM Patient_data..tbPatient2 WHERE IDNum = ?"), {vb::Trim(idNum)});
    // A patient without a tbPatient2 row is not treated as cash basis.
    if (rs.IsEOF())
        return false;
    const bool onCredit = FlagValue(rs.Value(QStringLiteral("OkeyER")));
    // Has to run before the flag below is tested, so that the test sees the setting as loaded now.
    LoadHospitalSettings();
    if (HospPostChargesIfCashBasis)
        return false;
    // OkeyER 1 gives False, 0 or NULL gives True. With HospPostChargesIfCashBasis on, this line is
    // not reached and the answer is False for both.
    return !onCredit;
}

QString GetAdmissionPackage(const QString& idNum, const QString& patientKind)
{
    // Any kind other than "I" reads the out-patient table. The inner join means that a package ID
    // unknown to tbCoADmPackage gives an empty text, as does a patient without a package.
    const QString sql = vb::Trim(patientKind) == QLatin1String("I")
        ? QStringLiteral("SELECT a.Package FROM Build_file..tbCoADmPackage a "
                         "JOIN Patient_data..tbPatient2 p ON p.PackageId = a.PackageID WHERE p.IDNum = ?")
        : QStringLiteral("SELECT a.Package FROM Build_file..tbCoADmPackage a "
                         "JOIN Patient_data..tbOutPatient o ON o.PackageID = a.PackageID WHERE o.IDnum = ?");
    return FirstText(Read(sql, {vb::Trim(idNum)}), QStringLiteral("Package"));
}

bool IsPatientsMed(const QString& idNum)
{
    const db::Recordset rs =
        Read(QStringLiteral("SELECT PatientsMed FROM Patient_data..tbPatient2 WHERE IDNum = ?"), {vb::Trim(idNum)});
    return !rs.IsEOF() && FlagValue(rs.Value(QStringLiteral("PatientsMed")));
}

bool IsEmployeeMedicineAccount(const QString& accountNumber)
{
    // The account must exist and be of class S; an account of another class gives False.
    return HasRow(QStringLiteral("SELECT ACCOUNTNUM FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = ? AND Class = 'S'"),
                  {vb::Trim(accountNumber)});
}

QString GetOPDClassification(const QString& idNum)
{
    // A database error reaches the caller here, whereas IsOPDRateTypeH calls the same procedure
    // and shows the error itself.
    return FirstText(Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {vb::Trim(idNum)}),
                     QStringLiteral("RateType"));
}

bool IsReceivableUpdateAllowed(const QString& idNum)
{
    const db::Recordset rs =
        Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {vb::Trim(idNum)});
    return !rs.IsEOF() && FlagValue(rs.Value(QStringLiteral("IsReceivableUpdate")));
}

bool IsSeniorCitizen(const QString& idNum)
{
    // Any row means yes, whatever its columns hold.
    return !Conn()
                .OpenProcedure(QStringLiteral("Station..sp_Nurse_Check_Patient_IsSeniorCitizen"), {vb::Trim(idNum)})
                .IsEOF();
}

bool HasPendingRequests(const QString& idNum)
{
    // Pending means that the record status is NULL or blank; ISNULL and the trims bring both to
    // the empty text. TOP 1 is enough, as only the presence of a row counts.
    return HasRow(QStringLiteral("SELECT TOP 1 IDNUM FROM STATION..TBNURSECOMMUNICATIONFILE "
                                 "WHERE IDNUM = ? AND LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) = ''"),
                  {idNum});
}

bool IsAccountClosed(components::clsPatientSearch& search, const QString& inOutPatient)
{
    QDateTime billingDate;
    // "I" takes the admission's billing date, any other value the out-patient's. Each object is
    // refreshed just before the read, so that the date is not one kept from an earlier look-up.
    if (inOutPatient == QLatin1String("I")) {
        search.Admission.Refresh();
        billingDate = search.Admission.BillingDate;
    } else {
        search.PatientClass.clsOutPatient.Refresh();
        billingDate = search.PatientClass.clsOutPatient.BillingDate;
    }
    // A billing date that is set is what marks the account as closed; an invalid or zero date
    // means it is open.
    if (!IsDateSet(billingDate))
        return false;
    // The check tells the user itself, so a caller has only to stop when it returns True.
    core::Notify(QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\n\n")
                   + QStringLiteral("If you have transactions to make, please notify the Billing staff")
                   + QStringLiteral(" immediately for further instructions."), ui::Icon::Exclamation);
    return true;
}

bool IsAccountClosed()
{
    // Checked before the pointer is dereferenced below. A db::Error lets the caller handle it like
    // a failed look-up.
    if (!PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up library is not ready."));
    return IsAccountClosed(*PatientSearch, InOutPatient);
}

bool IsERRegistered(const QString& idNum, const QString& hospNum)
{
    // Both numbers must match the same row; a visit registered under another hospital number gives
    // False.
    return HasRow(QStringLiteral("SELECT idnum FROM PATIENT_DATA..tbERmaster WHERE idnum = ? AND hospnum = ?"),
                  {idNum, hospNum});
}

QString GetPrecautions(const QString& idNum)
{
    // A failed read also ends in an empty text, after the warning box, so empty does not prove
    // that there are no precautions.
    try {
        const QString sql = IsOutPatientNumber(idNum)
            ? QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = ?")
            : QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbpatientHistory WHERE IDNum = ?");
        return FirstText(Read(sql, {vb::Trim(idNum)}), QStringLiteral("Precautions"));
    } catch (const std::exception& e) {
        ShowEdpWarning(e);
        return {};
    }
}

bool HasDischargeNotice(const QString& idNum)
{
    // Only the states F and P count; a notice whose status is NULL or another letter is passed
    // over.
    return HasRow(QStringLiteral("SELECT TOP 1 IDNUM FROM STATION..TBNURSEDISCHARGENOTICE "
                                 "WHERE IDNUM = ? AND RTRIM(RECORDSTATUS) IN ('F', 'P')"),
                  {vb::Trim(idNum)});
}

bool IsTaggedForOR(const QString& idNum)
{
    try {
        return HasRow(QStringLiteral("SELECT TOP 1 IDNum FROM PATIENT_DATA..TBERFOROR WHERE IDNum = ?"),
                      {vb::Trim(idNum)});
    } catch (const std::exception& e) {
        // After the box the patient counts as not tagged, so the caller goes on as if no row were
        // found.
        ShowEdpWarning(e);
        return false;
    }
}

QString GetGuarantorText(const QString& idNum)
{
    // The two guarantors are read and trapped separately, so a failure loses only its own part. If
    // the first read fails and the second finds company X, the text is "/X".
    QString text;
    // First guarantor.
    try {
        // The left join keeps the patient's row when the account number belongs to no company; the
        // name is then empty.
        const db::Recordset rs = Read(QStringLiteral("SELECT p.HospNum, p.AccountNum, c.COMPANY "
                                                     "FROM PATIENT_DATA..tbpatient p "
                                                     "LEFT JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = p.AccountNum "
                                                     "WHERE p.Idnum = ?"),
                                      {idNum});
        if (!rs.IsEOF()) {
            // An account number equal to the hospital number stands for the patient's own account.
            text = rs.Text(QStringLiteral("AccountNum")) == rs.Text(QStringLiteral("HospNum"))
                ? QStringLiteral("PERSONAL")
                : rs.Text(QStringLiteral("COMPANY"));
        }
    } catch (const std::exception&) {
    }
    // Second guarantor.
    try {
        const db::Recordset rs = Read(QStringLiteral("SELECT p.HospNum, p.AccountNumII, c.COMPANY "
                                                     "FROM PATIENT_DATA..tbpatient p "
                                                     "LEFT JOIN BUILD_FILE..TBCOCOMPANY c ON c.ACCOUNTNUM = p.AccountNumII "
                                                     "WHERE p.Idnum = ?"),
                                      {idNum});
        if (!rs.IsEOF()) {
            const QString second = rs.Text(QStringLiteral("AccountNumII"));
            // For hospital number 100, first account 100 and second account 250 of company X the
            // text becomes "PERSONAL/X". A blank second account adds nothing, not even the slash.
            if (second == rs.Text(QStringLiteral("HospNum")))
                text += QStringLiteral("/PERSONAL");
            else if (!vb::Trim(second).isEmpty())
                text += u'/' + rs.Text(QStringLiteral("COMPANY"));
        }
    } catch (const std::exception&) {
    }
    return text;
}

bool DoctorExists(const QString& doctorCode)
{
    return HasRow(QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {vb::Trim(doctorCode)});
}

bool ServiceExists(const QString& serviceCode)
{
    return HasRow(QStringLiteral("SELECT ServiceID FROM BUILD_FILE..tbcoservice WHERE ServiceID = ?"),
                  {vb::Trim(serviceCode)});
}

bool ChiefComplaintExists(const QString& code)
{
    try {
        return HasRow(QStringLiteral("SELECT ChiefComplaintID FROM BUILD_FILE..tbcoChiefComplaint WHERE ChiefComplaintID = ?"),
                      {vb::Trim(code)});
    } catch (const std::exception&) {
        // A failed read looks like an unknown code to the caller, and nothing is shown.
        return false;
    }
}

QString GetChiefComplaint(const QString& code)
{
    // A blank code is answered without a trip to the server.
    if (vb::Trim(code).isEmpty())
        return {};
    return FirstText(Read(QStringLiteral("SELECT TOP 1 ChiefComplaint FROM build_file..tbcochiefcomplaint "
                                         "WHERE chiefcomplaintid = ?"),
                          {code}),
                     QStringLiteral("ChiefComplaint"));
}

bool HasPendingCashAssessment(const QString& idNum)
{
    // An assessment is pending while its status is NULL or blank, the same rule as in
    // HasPendingRequests.
    return HasRow(QStringLiteral("SELECT TOP 1 idnum FROM BILLING..tbCashAssessment "
                                 "WHERE idnum = ? AND RTRIM(ISNULL(RecordStatus, '')) = ''"),
                  {idNum});
}

QString GetPatientSex(const QString& hospNum)
{
    return FirstText(Read(QStringLiteral("SELECT SEX FROM PATIENT_DATA..TBMASTER WHERE HOSPNUM = ?"), {hospNum}),
                     QStringLiteral("SEX"));
}

QString GetPatientName(const QString& hospNum)
{
    const db::Recordset rs =
        Read(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM PATIENT_DATA..TBMASTER WHERE HOSPNUM = ?"),
             {hospNum});
    if (rs.IsEOF())
        return {};
    // Gives "LAST, FIRST MIDDLE" with one comma only. SplitPatientName would therefore take "FIRST
    // MIDDLE" as the first name and leave the middle name empty.
    return rs.Text(QStringLiteral("LastName")) + QStringLiteral(", ") + rs.Text(QStringLiteral("FirstName"))
        + QStringLiteral(" ") + rs.Text(QStringLiteral("MiddleName"));
}

bool HasPackageTag(const QVariant& idNum)
{
    try {
        const QString id = vb::Trim(vb::CStr(idNum));
        const db::Recordset rs =
            Read(QStringLiteral("SELECT PackageId FROM Patient_Data..tbPatient2 WHERE IDNum = ?"), {id});
        // A missing row, a NULL and a blank PackageId all mean no package.
        return !rs.IsEOF() && !vb::Trim(rs.Text(QStringLiteral("PackageId"))).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool IsHMOPatient(const QString& idNum)
{
    try {
        const db::Recordset rs =
            Conn().OpenProcedure(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {vb::Trim(idNum)});
        // The P of this procedure marks an HMO patient; in GetPatientClassText the same letter
        // stands for a pay patient.
        return vb::Trim(FirstText(rs, QStringLiteral("Class"))) == QLatin1String("P");
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

bool IsOPDRateTypeH(const QString& idNum)
{
    try {
        const db::Recordset rs =
            Conn().OpenProcedure(QStringLiteral("Patient_data..sp_Get_OPD_Classification"), {idNum});
        // The rate type is trimmed before the compare, so a padded "H" still matches.
        return vb::Trim(FirstText(rs, QStringLiteral("RateType"))) == QLatin1String("H");
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

QString GetPatientClassText(const QString& idNum)
{
    try {
        // A lower-case b counts as out-patient here, unlike in IsOutPatientNumber.
        const bool outPatient = vb::Trim(vb::Right(idNum, 1)).toUpper() == QLatin1String("B");
        // The alias Class lets the one read below serve both tables, whose columns have different
        // names.
        const QString sql = outPatient
            ? QStringLiteral("SELECT PatientClassification AS Class FROM PATIENT_DATA..tbERmaster WHERE idnum = ?")
            : QStringLiteral("SELECT PatientClass AS Class FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?");
        const QString cls = FirstText(Read(sql, {idNum}), QStringLiteral("Class"));
        if (cls == QLatin1String("P"))
            return QStringLiteral("PAY PATIENT");
        if (cls == QLatin1String("S"))
            return QStringLiteral("SERVICE PATIENT");
        // No row, NULL and any letter other than P and S give the empty text.
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

QString GetOldHospitalNumber(const QString& hospNum)
{
    try {
        return FirstText(Read(QStringLiteral("SELECT PATIENT_DATA.dbo.fn_GetOldHospNum(?) AS OldHospNum"),
                              {vb::Trim(hospNum)}),
                         QStringLiteral("OldHospNum"));
    } catch (const std::exception&) {
        return {};
    }
}

bool HasUnpaidAssessments(const QString& idNum, const QString& departmentCode)
{
    try {
        // One row is enough for True. After a failed call the box is shown and the answer is
        // False, which the caller can't tell from nothing unpaid.
        return !Conn()
                    .OpenProcedure(QStringLiteral("STATION..Check_UnpaidAssessments"), {idNum, departmentCode})
                    .IsEOF();
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

void SavePatientOtherInfo(const QString& chartIdNum)
{
    // Sends the program-wide flags as they stand, so they must belong to the patient of chartIdNum
    // when this is called.
    Conn().ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                            {chartIdNum, PatientTransplantFlag, PatientDialysisFlag, QStringLiteral("I")});
}

void LoadPatientOtherInfo(const QString& chartIdNum, QString& chartCaption)
{
    // The left join keeps the patient's row when there is no executive package, so that the flags
    // are still read.
    const db::Recordset rs = Read(QStringLiteral("SELECT p.transplantID, p.dialysisID, e.Description, p.VIP "
                                                 "FROM PATIENT_DATA..tbPatient2 p "
                                                 "LEFT JOIN build_file..tbExecPackageCode e ON e.PackageID = p.PackageId "
                                                 "WHERE p.IDNum = ?"),
                                  {chartIdNum});
    // Without a row nothing changes: the caption, both flags and both texts keep their values.
    if (rs.IsEOF())
        return;

    // NULL becomes "0", which gives the texts "Non_Transplant" and "None" below and a definite
    // value for a later save.
    PatientTransplantFlag =
        rs.IsNull(QStringLiteral("transplantID")) ? QStringLiteral("0") : rs.Text(QStringLiteral("transplantID"));
    PatientDialysisFlag =
        rs.IsNull(QStringLiteral("dialysisID")) ? QStringLiteral("0") : rs.Text(QStringLiteral("dialysisID"));
    const QString executivePackage = vb::Trim(rs.Text(QStringLiteral("Description")));
    const bool vip = FlagValue(rs.Value(QStringLiteral("VIP")));

    // Built in a copy, because the two look-ups below can throw: chartCaption is then untouched,
    // though the two flags are already set.
    QString caption = chartCaption;
    // The executive package replaces the caption, while the tags after it are added to what is
    // there.
    if (!executivePackage.isEmpty())
        caption = QStringLiteral(" Executive Package Type : ") + executivePackage;
    // Trimming before each addition keeps the gaps fixed: "CHART" for a VIP who is a senior
    // citizen becomes "CHART", ten blanks, the VIP tag, one blank, the senior tag.
    if (vip)
        caption = vb::Trim(caption) + QString(10, u' ') + QStringLiteral("( Patient is Tag As VIP PATIENT )");
    if (IsSeniorCitizen(chartIdNum))
        caption = vb::Trim(caption) + QStringLiteral(" ( Patient is Senior Citizen )");
    // The kind picks the table that GetAdmissionPackage reads, so an out-patient's package comes
    // from tbOutPatient.
    const QString kind = IsOutPatientNumber(vb::Trim(chartIdNum)) ? QStringLiteral("O") : QStringLiteral("I");
    const QString package = GetAdmissionPackage(chartIdNum, kind);
    caption = vb::Trim(caption);
    if (!vb::Trim(package).isEmpty())
        caption += QStringLiteral("Executive Package Type : ") + package;
    chartCaption = caption;

    // The same mapping as labform::SetTransplantDialysisTexts, which sets the same two texts for
    // the laboratory form; a change to one has to be made in the other. A flag outside the listed
    // values leaves its text as it was.
    const QString transplant = vb::Trim(PatientTransplantFlag);
    if (transplant == QLatin1String("0"))
        TransplantText = QStringLiteral("Non_Transplant");
    else if (transplant == QLatin1String("1"))
        TransplantText = QStringLiteral("Transplant");
    const QString dialysis = vb::Trim(PatientDialysisFlag);
    if (dialysis == QLatin1String("0"))
        DialysisText = QStringLiteral("None");
    else if (dialysis == QLatin1String("1"))
        DialysisText = QStringLiteral("Pre-Dialysis");
    else if (dialysis == QLatin1String("2"))
        DialysisText = QStringLiteral("Post-Dialysis");
}

} // namespace core
