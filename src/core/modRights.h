#pragma once

// User rights: the right codes of an employee in STATION..tbNurseUserRights, and the rights the program tests with
// the message each place shows when the right is missing.

#include <QString>
#include <QStringView>

#include <array>

namespace core {

// True when the employee (the signed-in user when empty, except for right "26") holds the right code.
// The rights text is split at every "|"; the text before the first bar is never a code; each later piece, trimmed,
// must equal the trimmed code exactly (letter case counts). Read errors (db::Error) reach the caller.
bool HasUserRight(const QString& code, const QString& employeeId = QString());

// The EmployeeRights text of the trimmed employee ID, read-only; a missing row or a Null gives the empty text.
QString ReadEmployeeRights(const QString& employeeId);

// One place where the program tests a right: the code, where it is tested, and the refusal the place shows
// (information icon, title "Notification"); an empty refusal means the place does nothing without the right.
struct UserRightTest {
    QStringView code;
    QStringView place;
    QStringView refusal;
};

namespace rights {

inline constexpr UserRightTest RequestLaboratoryButton{
    u"1", u"chart: laboratory request button", u"Sorry, you don't have access right to request Laboratory Exams."};
inline constexpr UserRightTest RequestUltrasoundButton{
    u"1", u"chart: ultrasound request button", u"Sorry, you don't have access right to Request Ultrasound Exams."};
inline constexpr UserRightTest RequestXray{u"1", u"chart: X-ray request button; a pick in the X-ray catalogue list",
                                           u"Sorry, you don't have access right to Request Xray Exams."};
inline constexpr UserRightTest PickLaboratoryExam{u"1", u"chart: a pick in the laboratory catalogue list",
                                                  u"Sorry, you don't have access right to request laboratory exams."};
inline constexpr UserRightTest PickUltrasoundExam{u"1", u"chart: a pick in the ultrasound catalogue list",
                                                  u"Sorry, you don't have access right to request Ultrasound exams."};
inline constexpr UserRightTest PickOtherExam{u"1", u"chart: a pick in the other departments' catalogue list",
                                             u"Sorry, you don't have access right to request exams."};
inline constexpr UserRightTest PharmacyButton{u"1", u"chart: action button \"&Pharmacy\"",
                                              u"Sorry, you don't have access right to request medicines."};
inline constexpr UserRightTest MedicinesKeyF6{u"1", u"chart: key F6 (medicines)",
                                              u"Sorry, you don't have access right to Request Medicines."};
inline constexpr UserRightTest CentralSupplyButton{u"1", u"chart: action button \"&Central Supply\"",
                                                   u"Sorry, you don't have access right to request Central Supplies."};
inline constexpr UserRightTest CentralSupplyKeyF7{
    u"1", u"chart: key F7 (central supply)", u"Sorry, you don't have access right to request from Central Supplies."};
inline constexpr UserRightTest RevokeRequests{u"2", u"chart: revoke of the selected pending requests",
                                              u"Sorry, you don't have access right to revoke requests."};
inline constexpr UserRightTest CancelRequest{u"2", u"chart: cancel of a processed request",
                                             u"Sorry, you don't have access right to cancel requests."};
inline constexpr UserRightTest PostCharges{u"3", u"chart: action button \"Post Charges\"",
                                           u"Sorry, you don't have access right to Post Charges."};
inline constexpr UserRightTest SendDischargeOrder{
    u"6", u"chart: action button \"Send Discharge Order\" and key F9",
    u"Sorry, you don't have access right to send clearance/Discharge Order."};
inline constexpr UserRightTest ChangeDiet{u"6", u"chart: action button \"Change &Diet\"",
                                          u"Sorry, you don't have access right to post New Diet."};
inline constexpr UserRightTest AssessmentEntry{
    u"9", u"chart: action button \"CASH Assessment Entry\"; main window: \"&Assessment Entry\"",
    u"Sorry, you don't have access right for Assessment Entry."};
inline constexpr UserRightTest ViewResults{u"10", u"chart: the results tab",
                                           u"Sorry, you don't have access right to View Results."};
inline constexpr UserRightTest UpdatePatientProfile{u"11", u"chart: the profile tab",
                                                    u"Sorry, you don't have access right to Update Patient Profile."};
inline constexpr UserRightTest ViewClinicalSummary{u"11", u"chart: the clinical-summary tab",
                                                   u"Sorry, you don't have access right to View Clinical Summary."};
inline constexpr UserRightTest ReceivableEntry{u"13", u"main window: \"&Receivable Update\"",
                                               u"Sorry, you don't have access right for Receivable Entry."};
inline constexpr UserRightTest ERRegistration{u"14", u"main window: the toolbar's registration button",
                                              u"Sorry, you don't have access right for ER Registration."};
inline constexpr UserRightTest ERResultEntry{u"15",
                                             u"main window: \"Re&sult Entry\" and the toolbar's result button",
                                             u"Sorry, you don't have access right for ER Result Entry."};
inline constexpr UserRightTest DetailedIncomeReport{
    u"18", u"main window: the detailed income report entries; chart: the report list's detailed income report",
    u"Sorry, you don't have access right to view Detailed Income Report."};
// The wording some main-window entries use, without the comma after "Sorry".
inline constexpr UserRightTest DetailedIncomeReportNoComma{
    u"18", u"main window: some detailed income report entries",
    u"Sorry you don't have access right to view Detailed Income Report."};
inline constexpr UserRightTest StatementOfAccount{u"19", u"inquiry menu: the patient's statement of accounts",
                                                  u"Sorry, you don't have access right to View Statement Of Account."};
inline constexpr UserRightTest StatementOfAccountKeyF11{u"19", u"chart: key F11", u""};
inline constexpr UserRightTest SummaryIncomeReport{
    u"21", u"main window: the summary income report entries; chart: the report list's summary income report",
    u"Sorry, you don't have access right to view Summary Income Report."};
// Right "22" is tested on ValidatedUserID after the user-validation dialog.
inline constexpr UserRightTest RevokeCharges{u"22", u"charge window: revoke of one charge or of selected charges",
                                             u"Sorry, you don't have access right to revoke charges."};
inline constexpr UserRightTest RevokeReceivableCharge{u"22", u"receivable window: revoke of a charge",
                                                      u"Sorry you don't have access right to revoke charge."};
inline constexpr UserRightTest RevokeAssessments{u"22", u"clinical-department assessment: revoke",
                                                 u"Sorry, you don't have access right to revoke assessments."};
inline constexpr UserRightTest ViewVitalSigns{u"24", u"chart: the vital-signs tab",
                                              u"Sorry you don't have access right to View Vital Signs."};
// Right "26" is tested on ValidatedUserID after the user-validation dialog; an empty ID never holds it.
inline constexpr UserRightTest BuildFile{u"26", u"main window: \"Build File\"",
                                         u"Sorry, you don't have access right for Build File."};
// Right "29" is tested on the user who signs in to the supervisor dialog.
inline constexpr UserRightTest Supervisor{u"29", u"supervisor dialog", u"Sorry, you don't have supervisory rights."};
inline constexpr UserRightTest UserLogs{u"32", u"main window: \"User Logs\"",
                                        u"Sorry, you don't have access right to this function."};
inline constexpr UserRightTest RevokePackages{u"38", u"charge window: revoke of one charge, at site NIXOL only",
                                              u"Sorry, you are not allowed to revoke packages."};

inline constexpr std::array All{
    RequestLaboratoryButton, RequestUltrasoundButton, RequestXray, PickLaboratoryExam, PickUltrasoundExam,
    PickOtherExam, PharmacyButton, MedicinesKeyF6, CentralSupplyButton, CentralSupplyKeyF7, RevokeRequests,
    CancelRequest, PostCharges, SendDischargeOrder, ChangeDiet, AssessmentEntry, ViewResults, UpdatePatientProfile,
    ViewClinicalSummary, ReceivableEntry, ERRegistration, ERResultEntry, DetailedIncomeReport,
    DetailedIncomeReportNoComma, StatementOfAccount, StatementOfAccountKeyF11, SummaryIncomeReport, RevokeCharges,
    RevokeReceivableCharge, RevokeAssessments, ViewVitalSigns, BuildFile, Supervisor, UserLogs, RevokePackages};

} // namespace rights

// Tests the right of the place on the employee (the signed-in user when empty, as HasUserRight) and, when it is
// missing, shows the place's refusal (information icon, title "Notification"; nothing when it has none).
// Read errors reach the caller.
bool CheckUserRight(const UserRightTest& test, const QString& employeeId = QString());

} // namespace core
