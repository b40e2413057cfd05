#pragma once

// The suite's component objects that the main window creates at start-up and keeps for the whole run, each under
// the ProgID the suite registers it with. The objects that are handed a connection string do not open a
// connection of their own: they look the string up among the registered connections (ConnectionRegistry.h) and
// work on the program's connection. InitConnection / InitConnect answer True when the string names an open
// registered connection, which the object then keeps, and False otherwise (the object is then without one).
//
//   components::clsListDrugs picker;
//   if (picker.InitConnection(connection.ConnectionString())) picker.setDrugsORCSR(false);

#include "platform/components/Labresultviewer.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace ui {
class FlexGrid;
}

namespace db {
class Connection;
}

namespace components {

// What the objects set up with a connection string share: the connection they took from the registry, given out
// only while it is still registered. Each object names its set-up as the suite does (InitConnection or
// InitConnect); a failed set-up leaves the object without a connection.
class ConnectedComponent {
public:
    virtual ~ConnectedComponent();
    ConnectedComponent(const ConnectedComponent&) = delete;
    ConnectedComponent& operator=(const ConnectedComponent&) = delete;

    bool IsInitialized() const { return Connection() != nullptr; }
    db::Connection* Connection() const;

protected:
    ConnectedComponent() = default;
    // Looks the string up; True when it named an open registered connection.
    bool Take(const QString& connectionString);

private:
    db::Connection* connection_ = nullptr;
};

// ---- Drug lists ----

// The pick list of drugs and supplies, in its two forms: by brand name (clsListDrugs) and by generic name
// (clsListGeneric).
class DrugList : public ConnectedComponent {
public:
    virtual bool InitConnection(const QString& connectionString) { return Take(connectionString); }

    // True: the list offers drugs; False: central supply items. True until set.
    bool DrugsORCSR() const { return drugsOrCsr_; }
    void setDrugsORCSR(bool drugs) { drugsOrCsr_ = drugs; }

    // The pick list of the items of an inventory location, starting from the editor's text (the editor itself is
    // passed; `drugsOnly` is always False at the station's callers). The chosen item code, empty when nothing was
    // chosen. Throws db::Error without a connection or when the read fails.
    virtual QString ShowList(QLineEdit* editor, bool drugsOnly, const QString& location);

protected:
    DrugList() = default;

private:
    bool drugsOrCsr_ = true;
};

class clsListDrugs : public DrugList {
public:
    static constexpr const char* ProgID = "Vexmor.clsListDrugs";
};

// The pick list by generic name (clsDrug_Generic.cpp): the generic names (a request by generic name) and the
// location's items under their generic names; the search text matches a generic name, a brand name or a code.
// The chosen code is a generic code (clsDrug's Generic finds it) or an item code.
class clsListGeneric : public DrugList {
public:
    static constexpr const char* ProgID = "Pramset.clsListGeneric";
    QString ShowList(QLineEdit* editor, bool drugsOnly, const QString& location) override;
};

// ---- Inventory ----

// The stock of the item library's current item at its location.
struct DrugStock {
    double StockOnHand = 0;
    double SellingPriceIn = 0;  // the in-patient price
    double SellingPriceOut = 0; // the out-patient price
};

// The item library's current item: the one the last SearchDrug of any window found. There is one for the whole
// program.
struct DrugItem {
    QVariant Status; // True: inactive; Null reads as False
    QString DrugCode;
    QString DrugName;
    QString Description;
    DrugStock Invent;
    bool Inactive() const { return Status.isValid() && !Status.isNull() && Status.toBool(); }
};

// The positions of AppendStockCard's 28 arguments (0-based here; position 1 of the suite's list is HospNum). An
// argument left as a null QVariant takes the library's default. A charge passes the first 26; a credit memo's
// return passes 28, with "C" at CreditFlag, the quantity and amount returned as positive numbers, the quantity that
// had been issued at QuantityIssued and the memo's number at CreditMemoNum.
namespace stockcard {
enum Arg : int {
    HospNum = 0,       // 1
    IdNum = 1,         // 2 the visit
    ItemId = 2,        // 3
    TransDate = 3,     // 4 "mm/dd/yyyy hh:mm:ss AM/PM"
    RefNum = 4,        // 5 the charge-slip number
    Quantity = 5,      // 6 a double: positive for an issue, negative for a credit
    Arg7 = 6,          // 7 the integer 0
    Amount = 7,        // 8 a double, signed as the quantity
    UserID = 8,        // 9
    Arg10 = 9,         // 10
    Arg11 = 10,        // 11
    LocationID = 11,   // 12
    Arg13 = 12,        // 13
    RoomID = 13,       // 14
    Arg15 = 14,        // 15 the integer 1
    RevenueID = 15,    // 16 "CS" central supply or "PH" pharmacy
    RevenueID2 = 16,   // 17 the same department again
    Arg18 = 17,        // 18
    CreditFlag = 18,   // 19 "D" on a credit, "C" on a credit memo's return
    Arg20 = 19,        // 20
    Arg21 = 20,        // 21
    InOutPatient = 21, // 22 "I" or "O"
    Arg23 = 22,        // 23
    Arg24 = 23,        // 24
    Arg25 = 24,        // 25
    Arg26 = 25,        // 26 the integer 0
    Arg27 = 26,        // 27
    EncodedBy = 27,    // 28 the user who entered a credit memo's return
    Count = 28,
    // The credit memo's meanings of two positions.
    QuantityIssued = Arg7,  // 7 the quantity issued on the charge slip the return goes to
    CreditMemoNum = Arg25,  // 25 the credit-memo number
};
} // namespace stockcard
using StockCardArgs = std::array<QVariant, stockcard::Count>;

// The item library's generic names (clsDrug_Generic.cpp): Search finds one by its generic code (trimmed); it then
// holds its names until the next search, which empties them first. The current item (DrugItem) is not touched.
class clsDrug;
class DrugGeneric {
public:
    explicit DrugGeneric(const clsDrug& library) : library_(library) {}
    // True when the code is a generic name's. Throws db::Error without a connection or when the read fails.
    bool Search(const QString& genericCode);
    QString GenericCode;
    QString GenericName;
    QString ClassificationName;

private:
    const clsDrug& library_;
};

// The item library: drugs and supplies with their stock and prices.
class clsDrug : public ConnectedComponent {
public:
    static constexpr const char* ProgID = "Drunel.clsDrug";
    virtual bool InitConnect(const QString& connectionString) { return Take(connectionString); }

    // The current item (see DrugItem).
    DrugItem Drug;
    // The generic names.
    DrugGeneric Generic{*this};

    // True when the item exists at the inventory location; it then becomes the current item. With the parameter
    // InventoryRoomClassRate on, callers pass the visit number (its room class may price the item). Throws
    // db::Error without a connection or when the read fails.
    bool SearchDrug(const QString& itemCode, const QString& location, const QString& idNum = {});

    // Appends exactly one row to INVENTORY..tbInvStockcard (IDNum the visit, ItemId the item, RefNum the slip, an
    // empty PackageID) on the library's connection, inside the caller's transaction when one is open. Throws
    // db::Error when the write fails.
    void AppendStockCard(const StockCardArgs& args);

    // ---- Returns (clsDrug_Returns.cpp)

    // The ward-order credit-memo counter (INVENTORY..tbInvCreditMemoCounter), one for every station. A caller that
    // must not share a number with another station reads and advances it inside its own write transaction: the
    // embedded database's transactions take the write lock at their start, so the read and the advances of one
    // save are never interleaved with another station's.
    class CreditMemoCounter {
    public:
        explicit CreditMemoCounter(const clsDrug& library) : library_(library) {}
        // The current credit-memo number, as text. Throws db::Error without a connection or a counter row.
        QString CurrentCreditMemo() const;
        // Advances the counter by one. Throws db::Error without a connection or a counter row.
        void UpdateCreditMemo();

    private:
        const clsDrug& library_;
    };
    CreditMemoCounter Chargeslip{*this};

    // The quantity of the item (trimmed) the pharmacy and the central supply issued to the visit (trimmed) on its
    // charge slips, before returns; 0 when the visit was issued none. Throws db::Error when the read fails.
    double QuantityIssued(const QString& idNum, const QString& itemCode);

    // What was posted to the visit (trimmed) of the medicines (ListPostedDrugs: the pharmacy's issues and their
    // returns) or of the supplies (ListPostedCSR: the central supply's), oldest first, 14 fields: 0 "Trans. Date",
    // 1 "Ref. #" (the charge slip of an issue, the credit memo of a return), 2 "Issued by", 3 "Item Name",
    // 4 "Item Code", 5 "Transaction" ("ISSUED" or "Returned"), 6 "Quantity", 7 "Amount" (text with thousands
    // separators), 8 "Encoder", 9 "Description", 10 "Charge Slip", 11 "Location", 12 "Station", 13 "Note". The
    // list kind 2 is the one the station uses (every posting); another kind gives the same list. Throws db::Error
    // when the read fails.
    db::Recordset ListPostedDrugs(const QString& idNum, qint16 kind);
    db::Recordset ListPostedCSR(const QString& idNum, qint16 kind);
};

// ---- Objects created at start-up without a set-up of their own ----

// The informant library: who gave the patient's data when the ER visit was registered (PATIENT_DATA..tbERInformant,
// one row per visit).
class Informant {
public:
    static constexpr const char* ProgID = "Pemrose.Informant";

    // Reads the informant of that visit number (trimmed) on the connection. False when the visit has none; the
    // members are then empty. Throws db::Error when the database fails (the members are then empty too).
    bool loadinformant(const QString& idNum, db::Connection& connection);

    QString InformantName;
    QString InformantAddress;
    QString InformantTelNumber;
    QString InformantRelationship;
};

// The histopathology (cytology and surgical pathology) request library. Its form is a window of the program's own,
// "frmCytology": the program hands the library the way it opens its windows by name (SetWindowOpener, once at
// start-up or before the first request); the library knows no window of its own.
class clsHistopathRequest {
public:
    static constexpr const char* ProgID = "Grudel.clsHistopathRequest";
    // The window the form is.
    static constexpr const char* FormWindow = "frmCytology";

    // Opens a window by name with values; answers false when no such window is built.
    using WindowOpener = std::function<bool(const QString& windowName, const QVariantMap& values)>;
    static void SetWindowOpener(WindowOpener opener);

    // Opens the request form for the visit (as given) and the requesting user: frmCytology with "IdNum", "Modal"
    // and "EmployeeName". False when the form is not built (or no opener was set); nothing is shown then.
    bool showform(const QString& idNum, bool modal, const QString& employeeName);
};

// ---- Key filter ----

// Key-press rules the windows share. Both take the typed character code by reference, as the suite's callers
// pass it, and leave it as it is: the caller uses the answer.
class KeyPress {
public:
    static constexpr const char* ProgID = "Kolvo.KeyPress";

    // True for the digit keys "0" to "9".
    bool IsNumber(int& keyAscii) const;
    // The code with a letter turned into its capital; every other code (control keys, digits, signs) unchanged.
    int AllUppers(int& keyAscii) const;
};

// ---- ICD-10 search ----

// The ICD-10 code search: the code list of BUILD_FILE..tbCoICD10 in a pick dialog (frmICDSearch: a search box
// that narrows the list by code or description as it is typed, Enter or a double-click picks the current row,
// Escape cancels).
//
//   if (icd.ValidateICDCode(typed)) { code = icd.ICDCode(); text = icd.ICDDescription(); }
class ICDCodeSearch {
public:
    static constexpr const char* ProgID = "Ulmora.ICDCodeSearch";

    // Without a code, or with a code (trimmed) that is not one of the list's: the pick dialog, its search box
    // holding the code. A code of the list is taken without the dialog. True when a code was taken (ICDCode and
    // ICDDescription hold it); false when the dialog was cancelled (both are then empty). Throws db::Error without
    // a connection or when the read fails.
    bool ValidateICDCode(const QString& code = {});
    QString ICDCode() const { return code_; }
    QString ICDDescription() const { return description_; }

    // The connection the search reads through, as the main window sets it.
    db::Connection* ActiveConnection() const { return connection_; }
    void setActiveConnection(db::Connection* connection) { connection_ = connection; }

private:
    db::Connection* connection_ = nullptr;
    QString code_;
    QString description_;
};

// The ICD-10 pick dialog of ICDCodeSearch: the search box txtSearch and the list grdCodes (code, description).
class frmICDSearch : public QDialog {
    Q_OBJECT
public:
    frmICDSearch(db::Connection& connection, const QString& search, QWidget* parent = nullptr);

    QLineEdit* txtSearch;
    ui::FlexGrid* grdCodes;
    // The row picked with Enter or a double-click (code, description); empty until then.
    QString PickedCode;
    QString PickedDescription;

    // Lists the codes whose code or description holds the search box's text (all codes for an empty box).
    void Search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pick();
    db::Connection& connection_;
};

// ---- Nurse activities ----

// What the nurse-activity objects share: Class_Terminate, which the main window's exit calls before it releases
// the object. It releases what the object holds; a second call does nothing more.
class NurseActivity {
public:
    NurseActivity(const NurseActivity&) = delete;
    NurseActivity& operator=(const NurseActivity&) = delete;

    void Class_Terminate();
    bool Terminated() const { return terminated_; }

protected:
    NurseActivity() = default;
    ~NurseActivity() = default;

private:
    bool terminated_ = false;
};

// The nurse-activity request list of one visit. The connection string names one of the program's registered
// connections (ConnectionRegistry.h). Mode "1" the processed requests, "2" the pending requests, "3" the exams with
// results (clsRequest.cpp), "4" the vital-signs readings (clsRequest_VitalSigns.cpp). Throws db::Error for an
// unknown connection or a failed read; an unknown mode gives an empty recordset.
class clsRequest : public NurseActivity {
public:
    static constexpr const char* ProgID = "Quenby.clsRequest";

    db::Recordset GetRequests(const QString& connectionString, const QString& idNum, const QString& mode) const;
};

// The lists GetRequests answers, on the connection it found.
db::Recordset RequestList(db::Connection& connection, const QString& idNum, int mode); // modes 1-3
db::Recordset VitalSignReadings(db::Connection& connection, const QString& idNum);    // mode 4

// The result lists of one visit (clsResults.cpp), released (verified) results only, oldest result first, dates as
// "mm/dd/yyyy hh:mm:ss AM/PM" texts (Null when there is none). The visit number is trimmed.
//   Kinds "1" X-ray, "2" ultrasound, "3" CT scan: the fields "TRANS. NO" (the request number), "EXAM. NAME",
//   "TRANS. DATE" (when the exam was requested), "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName"
//   (the radiologist or sonologist) and "Interpretation" (the text as stored, rich text or plain).
//   Kind "4" laboratory, one record per exam result: "RequestNum", "Resultdate", "LabExamID", "LabExam",
//   "SectionName" (the exam's laboratory section) and "Reference" (the charge slip it was charged under).
// Any other kind gives an empty recordset. Throws db::Error when the read fails.
class clsResults : public NurseActivity {
public:
    static constexpr const char* ProgID = "Quenby.clsResults";

    db::Recordset GetResults(db::Connection& connection, const QString& idNum, const QString& kind) const;
};

// What one confinement of a patient gave (clsConfinement.cpp), by kind: "1" the medicines issued to the visit
// (fields "Transdate", "Drug Name", "Dosage", "Quantity"), "2" its X-ray results, "3" its ultrasound results,
// any other kind (CTScanKind) its CT-scan results (fields "Examination", "Exam. Date", "Interpretation"), oldest
// first. Only released (verified) results; dates as "mm/dd/yyyy" texts. The visit number is trimmed. Throws
// db::Error for an unknown connection or a failed read.
class clsConfinementResults : public NurseActivity {
public:
    static constexpr const char* ProgID = "Quenby.clsConfinementResults";
    static constexpr const char* CTScanKind = "4";

    db::Recordset GetConfinementResults(const QString& connectionString, const QString& idNum,
                                        const QString& kind) const;
};

// The confinements of a patient (clsConfinement.cpp): the admissions and the out-patient and ER visits of the
// hospital number (trimmed) admitted up to the given date (every one when the date is null), newest first, with
// the fields "Admision No.", "Admision Date/Time" and "Discharged Date/Time" ("mm/dd/yyyy hh:mm:ss AM/PM" texts,
// Null when not discharged) and "Room" (the room of an admission, "ER/OPD" for an out-patient visit). Throws
// db::Error for an unknown connection or a failed read.
class clsConfinement : public NurseActivity {
public:
    static constexpr const char* ProgID = "Quenby.clsConfinement";

    db::Recordset GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                       const QDateTime& admissionDate) const;
};

// ---- Charge slips and issued medicines ----

class clsChargeSlip : public ConnectedComponent {
public:
    static constexpr const char* ProgID = "Mivlen.clsChargeSlip";
    virtual bool InitConnection(const QString& connectionString) { return Take(connectionString); }
};

// The issued-items library (clsIssuedMedicines.cpp): the medicines or supplies the pharmacy and the central supply
// issued to a visit on charge slips (STATION..tbNurseLogBook), shown in a pick list (frmIssuedMedicines) from which
// the returns window takes the issue a line returns. Each issue is one item of one charge slip, with the quantity
// issued, the quantity already returned against it and what may still be returned.
class clsIssuedMedicines : public ConnectedComponent {
public:
    static constexpr const char* ProgID = "Crobet.clsIssuedMedicines";
    virtual bool InitConnection(const QString& connectionString) { return Take(connectionString); }

    // True: the lists show medicines (pharmacy issues); False: supplies. True until set.
    bool DrugsORCSR() const { return drugsOrCsr_; }
    void setDrugsORCSR(bool drugs) { drugsOrCsr_ = drugs; }

    // The pick list of the items issued to the visit (trimmed), under the caption. The chosen item's code, empty when
    // the list was closed without a choice. Throws db::Error without a connection or when the read fails.
    QString ListIssuedbyDrugs(const QString& idNum, const QString& caption);
    // The same, of the items of one charge slip (trimmed); the label (when given) and the name give the list's
    // title the patient's name.
    QString ShowList(const QString& idNum, const QString& chargeSlip, QLabel* label, const QString& patientName = {});

    // The issue chosen in the last list: its charge slip, the quantity issued on it (gross) and the quantity already
    // returned against it. A list closed without a choice leaves them empty and 0.
    QString Chargeslip() const { return chargeSlip_; }
    double IssuedQuantity() const { return issued_; }
    double ReturnedQuantity() const { return returned_; }
    // What the chosen issue may still take back: the quantity issued less the quantity returned.
    double ReturnableQuantity() const { return issued_ - returned_; }

private:
    QString Pick(const QString& idNum, const QString& chargeSlip, const QString& title, QWidget* parent);
    bool drugsOrCsr_ = true;
    QString chargeSlip_;
    double issued_ = 0;
    double returned_ = 0;
};

// The pick list of clsIssuedMedicines: grdIssued lists the issues (charge slip, code, item, issued, returned,
// returnable); Enter or a double-click picks the current row, Escape closes without a choice.
class frmIssuedMedicines : public QDialog {
    Q_OBJECT
public:
    struct Issue {
        QString chargeSlip, code, name;
        double issued = 0, returned = 0;
    };
    frmIssuedMedicines(const std::vector<Issue>& issues, const QString& title, QWidget* parent = nullptr);

    ui::FlexGrid* grdIssued;
    // Picks the issue of that grid row (from 1); false for a row without an issue.
    bool PickRow(int row);
    std::optional<Issue> Picked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Issue> issues_;
};

// ---- Patient summary ----

// The patient summary library ("Wenlox.Patient"). Named PatientSummary here: the visits of the patient look-up
// already have members called Patient.
//
// LoadInfo reads one visit (PatientSummary.cpp): an admission of PATIENT_DATA..tbPatient (its room, the room's
// station and class, the attending doctor) or an out-patient visit of tbOutPatient (the ER: room "ER", station the
// ER, the first doctor); the properties then describe that visit until the next LoadInfo.
class PatientSummary : public ConnectedComponent {
public:
    static constexpr const char* ProgID = "Wenlox.Patient";
    virtual bool InitConnect(const QString& connectionString) { return Take(connectionString); }

    // True when the visit number (trimmed) is an admission or an out-patient visit; the properties are then that
    // visit's, otherwise all empty. Throws db::Error without a connection or when the read fails (the properties
    // are then empty too).
    bool LoadInfo(const QString& idNum);

    QString AdmissionNumber;
    QString HospitalNumber;
    QString StationID;
    QString Station;
    QString PatientName; // "LAST, FIRST MIDDLE"
    QString Doctor;      // "LAST, FIRST"
    QString RoomNumber;
    QString Room;        // the room's class
    QString Age;
    QString Sex;         // "M" or "F" as registered
};

} // namespace components
