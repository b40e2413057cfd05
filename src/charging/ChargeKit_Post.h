#pragma once

// The post layer of the charge-entry kit: one skeleton for the saves of the five windows (the checks before anything
// is written, the question, the sign-in, the requesting doctor, one db::Transaction that asks the guarding checks
// again and writes every complete row under one drawn number, then the steps after the commit, each under
// core::Guarded), the writes the charge window and the receivable update share (a charge row to the stock card or
// the station's charges, its oxygen and heart-station rows; the credit of a posted line), the slip's report
// parameters and the messages of a refused revoke. What differs per window is a row of the rule table in
// ChargeKit_Post.cpp.

#include "charging/ChargeKit.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace core {
enum class UserGiveUp;
}
namespace db {
class Connection;
}
namespace ui {
class FlexGrid;
}

namespace charging {
class ChargeEntryGrid;
struct ChargeVisit;
}

namespace charging::kit {

// A check that guards a write answered otherwise inside the write's transaction than when it was first asked (the
// account closed or invoiced, the line revoked, the stock taken meanwhile by another station), or the transaction
// found that it cannot go on (no counter row): thrown inside the transaction, so that everything rolls back, and
// shown with its own message once the transaction is gone.
struct ChangedMeanwhile {
    QString message;
};

// ---- The rules of each window's save, side by side in ChargeKit_Post.cpp.

// When the grid is blank before its rows are read.
enum class BlankGrid {
    OneRow,                        // the heading and one row, whatever that row holds
    OneRowWithoutDepartment,       // the heading and one row whose department is empty
    AtMostOneRowWithoutDepartment, // no more than one row, and row 1's department empty
    NoCompleteRow,                 // no row is complete (the focus goes to the editor)
};
enum class DuplicateRows { NotChecked, BeforeIncompleteRows, AfterIncompleteRows };
// The question before the sign-in.
enum class Question {
    None,
    ImportantMessage, // information icon, title "Important Message"
    Confirmation,     // question icon, title "Confirmation"
};
// When the requesting doctor is asked.
enum class Doctor {
    NotAsked,
    ForERLineOutsideBALQ,  // a row of department "ER", except at site BALQ
    ForERLine,             // a row of department "ER"
    WhenDiagnosisRequired, // the program parameter ClinAssessRequireDx
};

struct PostRules {
    // Checks before anything is written (messages exactly as the window shows them).
    BlankGrid blank;
    const char* blankGrid;     // the grid is blank
    const char* noDescription; // no row holds a description (nullptr: not checked)
    bool quantities;           // a described row without a quantity is named
    bool incompleteRows;       // a row with data that is not complete is named
    DuplicateRows duplicates;
    Question question;
    const char* questionBreak; // between the verification text and the question's last line
    const char* proceed;       // the question's last line
    // Sign-in and doctor.
    core::UserGiveUp signIn;
    Doctor doctor;
    bool doctorBeforeSignIn;
    bool doctorEmptied; // the doctor's values are emptied before the doctor is asked
    // Inside the transaction.
    bool stockAskedAgain; // the stock of every stock row is read again under the lock
    // A charge row (the charge window and the receivable update).
    const char* station;      // the posting station; nullptr: the window's station label
    bool doctorOnLines;       // the requesting doctor goes on the service and heart-station rows
    bool packageOnStockCard;  // a package row's stock-card issue gets the package code
    bool markUpLeadingDigits; // the mark-up is the number its leading digits make ("10%" 10), else Val of the text
    // The credit of a posted line (the charge window's revoke, the receivable's cancel).
    bool creditDatedNow;        // the service credit carries the server time, else the line's listed date
    const char* outPatientRoom; // the service credit's room of an out-patient visit
    bool billAdjustNeedsSupervisor; // a stock credit's bill adjustment only with a supervisor to record
    // A revoked assessment line ("%1" the line's description).
    const char* alreadyRevoked;
    const char* alreadyProcessed;
    const char* noLongerOnFile;
};

const PostRules& PostRulesOf(ChargeWindow window);

// ---- The post skeleton.

// What one save writes with: its number, its server time (as "mm/dd/yyyy hh:mm:ss AM/PM") and its user.
struct Posting {
    QString number;
    QString now;
    QString user;
    bool stockStationRecorded = false; // the slip's station is written with its first stock row
};

struct PostSteps {
    ChargeWindow window = ChargeWindow::Charge;
    ChargeEntryGrid* grid = nullptr;
    QLineEdit* editor = nullptr;
    // The window's own checks before the grid's, and after them (nullptr: none); false ends the save.
    std::function<bool()> firstChecks;
    std::function<bool()> lastChecks;
    // Disabled from the sign-in to the end of the save (nullptr: none).
    QPushButton* saveButton = nullptr;
    // After the sign-in and the doctor, before the transaction (the approval number); false ends the save.
    std::function<bool()> beforeWrite;
    // The window's checks asked again as the first step inside the transaction (throw ChangedMeanwhile).
    std::function<void(db::Connection&)> askAgain;
    // The save's number, drawn at its first complete row.
    std::function<QString(db::Connection&)> drawNumber;
    // One complete row, and what follows the rows, inside the transaction.
    std::function<void(db::Connection&, Posting&, int row)> writeRow;
    std::function<void(db::Connection&, const Posting&)> afterRows;
    // After the commit: first the window takes the number, then each step runs under core::Guarded.
    std::function<void(const Posting&)> committed;
    std::vector<std::function<void(const Posting&)>> afterCommit;
};

// Runs the save: true when it committed. A refusal shows its message and writes nothing; a database error shows the
// error box and leaves the grid as typed; SlipNumberDrawn is False again however the save ends.
bool Post(db::Connection& c, const PostSteps& steps);

// The checks of the grid before anything is written, by the window's rules: false after the refusal's message.
bool GridReadyToPost(ChargeWindow window, const ChargeEntryGrid& grid, QLineEdit* editor);

// The stock of every stock row asked again under the lock: throws ChangedMeanwhile naming the first row short of it.
void AskStockAgain(db::Connection& c, const ui::FlexGrid& grid, const std::vector<int>& rows);

// ---- The rows of a charge slip (the charge window and the receivable update).

// A complete row of the charge grid posted under the slip: the stock card (medicines and supplies, with the slip's
// station recorded) or the station's charges (services), then its oxygen reading and its heart-station row.
void PostChargeRow(db::Connection& c, ChargeWindow window, const ui::FlexGrid& grid, int row, const ChargeVisit& visit,
                   const QString& station, Posting& posting);
// The oxygen reading of an "OX" row read from a tank (PSIFlag above 0); nothing for any other row.
void SaveOxygenRow(db::Connection& c, const ui::FlexGrid& grid, int row, const QString& idNum, const Posting& posting);

// ---- The credit of a posted line (the posted list's columns, charging::pl).

// A stock line credited back to the stock card, with its bill adjustment and its package.
void CreditStockLine(db::Connection& c, ChargeWindow window, const ui::FlexGrid& list, int row,
                     const ChargeVisit& visit);
// A service line credited through the station's charge update.
void CreditServiceLine(db::Connection& c, ChargeWindow window, const ui::FlexGrid& list, int row,
                       const ChargeVisit& visit, const QString& arCode, const QString& dateFormat);
// The posted list emptied and laid out (columns 1 to 7; the window sets the tick column and those after 7).
void LayOutPostedList(ui::FlexGrid& list, int columns);

// ---- The slip.

// The patient part of a slip as the window's header shows it.
struct SlipPatient {
    QString Patient, HospNum, Age, Sex, Membership, Guarantor, Room, IdNum, Doctor, AdmissionType;
};
template <class Window>
SlipPatient SlipPatientOf(const Window& w)
{
    const auto& v = w.Visit();
    return {w.txtPatient->text(), w.txtPno->text(), w.txtAge->text(),  w.txtSex->text(),    v.Membership,
            v.Guarantor,          w.txtRoom->text(), w.txtId->text(),  w.txtDoctor2->text(), v.AdmissionType};
}
// What follows the sixteen common parameters.
enum class SlipTail {
    None,      // the pre-printed charge slip
    BlankForm, // the blank charge slip: an empty text, the patient's class and the old hospital number
    Remarks,   // the assessment slip: its remarks
};
// The slip's report parameters in the report's order.
QList<QVariant> SlipParameters(const SlipPatient& patient, const QString& number, const QString& when,
                               const QString& signer, const QString& postedBy, const QString& postedByName,
                               const QString& copy, SlipTail tail, const QString& remarks = QString());
// "(" + trimmed ValidatedUserID + ") " + ValidatedUserName: who posted, as an original slip names them.
QString PostedByNow();
// The server time as a slip and a post write it.
QString DateText(const QDateTime& when);
// A listed date as a slip prints it; a text that is no date as it stands (trimmed).
QString ListedDateText(const QString& text, const QString& format = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
// The main window's charge-slip counter shown again.
void ShowSlipCounter();

// ---- The revoke of an assessment line.

enum class LineState { Waiting, Processed, Revoked, Missing };
// Why the line may not be revoked, as the window says it (empty for a waiting line).
QString RevokeRefusal(ChargeWindow window, LineState state, const QString& description = QString());
// The line's state read under the lock and, when it still waits, the revoke, in one transaction: the state read.
LineState RevokeUnderLock(db::Connection& c, const std::function<LineState()>& heldState,
                          const std::function<void()>& revoke);

} // namespace charging::kit
