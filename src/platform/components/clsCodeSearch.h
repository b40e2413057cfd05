#pragma once

// The suite's code look-up: finds a code of one kind from a typed code or the first letters of a name, and shows
// its own pick list when the text does not decide. The entry chosen stays in the result record of its kind until
// the next search. Kinds: 0 towns and provinces (BUILD_FILE..tbCOAddress), 1 doctors (BUILD_FILE..tbCoDoctor),
// 2 religions, 3 company accounts (BUILD_FILE..TBCOCOMPANY), 6 diets (BUILD_FILE..tbCoDiet), 16 dosages (BUILD_FILE..tbCoDosage), 7 nationalities, 9 services (BUILD_FILE..tbcoservice),
// 13 civil statuses, 18 laboratory exams (BUILD_FILE..tbCoLabExam), 21 other-revenue items of one department
// (BUILD_FILE..tbCoOtherRevenue, OtherSectionID), 17 heart-station exams (BUILD_FILE..tbCoHSExam), 27 ultrasound exams (BUILD_FILE..tbcoUltraExam), 29 X-ray exams
// (BUILD_FILE..tbCoXrayExam). The exams and the other-revenue items carry their unit price at each rate class.

#include "platform/db/Connection.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPushButton;

namespace ui {
class FlexGrid;
}

namespace components {

// The result of a doctor search (kind 1).
struct DoctorEntry {
    QString ResultCode;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

// The result of a town search (kind 0): the zip code and the names of the town and its province.
struct AddressEntry {
    QString ResultCode;
    QString Town;
    QString Province;
};

// Kind 2.
struct ReligionEntry {
    QString ResultCode;
    QString religion;
};

// Kind 3: the account number (also ResultCode) and the company's name.
struct CompanyEntry {
    QString ResultCode;
    QString AccountNumber;
    QString CompanyName;
};

// Kind 6: a diet the ward orders, with the kitchen's standard remarks for it.
struct DietEntry {
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

// Kind 16: a dosage of a ward order; Frequency the number of doses it stands for, as text ("" when unset).
struct DosageEntry {
    QString ResultCode;
    QString Dosage;
    QString Frequency;
};

// Kind 7.
struct NationalityEntry {
    QString ResultCode;
    QString Nationality;
};

// Kind 9.
struct ServiceEntry {
    QString ResultCode;
    QString Service;
};

// Kind 13.
struct CivilStatusEntry {
    QString ResultCode;
    QString CivilStatus;
};

// The unit price of an exam or a service at each rate class "A" to "I" (a price the catalogue leaves empty is 0).
struct RateEntry {
    double ratea = 0;
    double RateB = 0;
    double RateC = 0;
    double RateD = 0;
    double RateE = 0;
    double RateF = 0;
    double RateG = 0;
    double RateH = 0;
    double RateI = 0;
    // The price at the rate class (one letter, "A" to "I", either case, blanks around it ignored); nullopt for any
    // other class, which reads no rate.
    std::optional<double> Rate(const QString& rateClass) const;
};

// Kind 18: a laboratory exam and the laboratory section that performs it.
struct LabExamEntry : RateEntry {
    QString ResultCode;
    QString LabExam;
    QString LabSectionID;
};

// Kind 21: an item of the department named by OtherSectionID.
struct OtherRevenueEntry : RateEntry {
    QString ResultCode;
    QString OtherRevenue;
};

// Kind 17: a heart-station exam.
struct HSExamEntry : RateEntry {
    QString ResultCode;
    QString HSExam;
};

// Kind 27.
struct UltrasoundEntry : RateEntry {
    QString ResultCode;
    QString UltraExam;
};

// Kind 29.
struct XrayExamEntry : RateEntry {
    QString ResultCode;
    QString XrayExam;
};

// Kind 14: a CT-scan exam.
struct CTExamEntry : RateEntry {
    QString ResultCode;
    QString CTExam;
};

// Kind 20: a nuclear-medicine exam.
struct NuclearExamEntry : RateEntry {
    QString ResultCode;
    QString NuclearExam;
};

// Kind 23: a rehabilitation-medicine exam.
struct PTExamEntry : RateEntry {
    QString ResultCode;
    QString PTExam;
};

// Kind 25: a pulmonary (respiratory therapy) exam.
struct RTSExamEntry : RateEntry {
    QString ResultCode;
    QString RTSExam;
};

// The pick list of the code look-up: one row per candidate, OK or Enter or a double-click takes the current row,
// Cancel or Esc takes none.
class frmCodeList : public QDialog {
    Q_OBJECT
public:
    frmCodeList(const QString& caption, const QString& formatString, const std::vector<int>& widthsTwips,
                const std::vector<QStringList>& rows, QWidget* parent = nullptr);

    // The chosen row (0 for the first candidate), or -1.
    int Chosen() const { return chosen_; }
    // Makes a candidate (0 for the first) the current row.
    void SetCurrent(int index);

    ui::FlexGrid* grdList;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();

private:
    int chosen_ = -1;
    int rowCount_ = 0;
};

class clsCodeSearch {
public:
    static constexpr int AddressKind = 0;
    static constexpr int DoctorKind = 1;
    static constexpr int ReligionKind = 2;
    static constexpr int CompanyKind = 3;
    static constexpr int DietKind = 6;
    static constexpr int NationalityKind = 7;
    static constexpr int ServiceKind = 9;
    static constexpr int CivilStatusKind = 13;
    static constexpr int CTExamKind = 14;
    static constexpr int DosageKind = 16;
    static constexpr int HSExamKind = 17;
    static constexpr int LabExamKind = 18;
    static constexpr int NuclearExamKind = 20;
    static constexpr int OtherRevenueKind = 21;
    static constexpr int PTExamKind = 23;
    static constexpr int RTSExamKind = 25;
    static constexpr int UltrasoundKind = 27;
    static constexpr int XrayExamKind = 29;

    // Without a connection until setConnection gives it one; a search before that throws db::Error.
    clsCodeSearch();
    explicit clsCodeSearch(db::Connection& connection);

    // Set up as the suite expects at start-up; the embedded and the server look-up need nothing more.
    QString MTS_Server() const { return mtsServer_; }
    void setMTS_Server(const QString& server) { mtsServer_ = server; }
    void Initialize_Classes();
    db::Connection& Connection() const { return Conn(); }
    void setConnection(db::Connection& connection) { connection_ = &connection; }
    QString CompanyName() const { return companyName_; }
    void setCompanyName(const QString& name) { companyName_ = name; }

    // True: a text that does not decide opens the pick list. False: only a code or a single match is found.
    bool SearchMode() const { return searchMode_; }
    void setSearchMode(bool on) { searchMode_ = on; }
    // True: only affiliated entries are offered.
    bool AffiliatedOnly() const { return affiliatedOnly_; }
    void setAffiliatedOnly(bool on) { affiliatedOnly_ = on; }
    // The department whose items the other-revenue kind searches (only active items are offered).
    QString OtherSectionID() const { return otherSectionId_; }
    void setOtherSectionID(const QString& section) { otherSectionId_ = section; }

    // True when the text found an entry of the kind, or the user picked one from the pick list; False when nothing
    // matched or the pick list was closed without a choice (the result record is then empty). A text that is an
    // exact code, or that only one entry's code or name begins with, decides without a list; an empty text lists
    // every entry. Database errors (db::Error) reach the caller; so does a kind this look-up does not offer.
    bool SearchListing(const QString& text, int kind);

    // The result of the last search of each kind; ResultCode is empty after a search of that kind found nothing.
    const AddressEntry& AddressRecord() const { return address_; }
    const DoctorEntry& DoctorRecord() const { return doctor_; }
    const ReligionEntry& ReligionRecord() const { return religion_; }
    const CompanyEntry& CompanyRecord() const { return company_; }
    const DietEntry& DietRecord() const { return diet_; }
    const DosageEntry& DosageRecord() const { return dosage_; }
    const NationalityEntry& NationalityRecord() const { return nationality_; }
    const ServiceEntry& ServiceRecord() const { return service_; }
    const CivilStatusEntry& CivilStatusRecord() const { return civilStatus_; }
    const OtherRevenueEntry& OtherRevenueRecord() const { return otherRevenue_; }
    const LabExamEntry& LabExamRecord() const { return labExam_; }
    const HSExamEntry& HSExamRecord() const { return hsExam_; }
    const UltrasoundEntry& UltrasoundRecord() const { return ultrasound_; }
    const XrayExamEntry& xrayexamrecord() const { return xrayExam_; }
    const CTExamEntry& CTExamRecord() const { return ctExam_; }
    const NuclearExamEntry& NuclearExamRecord() const { return nuclearExam_; }
    const PTExamEntry& PTExamRecord() const { return ptExam_; }
    const RTSExamEntry& RTSExamRecord() const { return rtsExam_; }

private:
    struct CodeTable;
    bool SearchDoctor(const QString& text);
    // The code, the name columns and the further columns of the entry found in a code table, nullopt when none was
    // found or picked.
    std::optional<QStringList> SearchTable(const CodeTable& table, const QString& text);
    db::Connection& Conn() const
    {
        if (!connection_)
            throw db::Error(QStringLiteral("The code look-up has no connection."));
        return *connection_;
    }

    db::Connection* connection_ = nullptr;
    QString mtsServer_;
    QString companyName_;
    QString otherSectionId_;
    bool searchMode_ = true;
    bool affiliatedOnly_ = false;
    AddressEntry address_;
    DoctorEntry doctor_;
    ReligionEntry religion_;
    CompanyEntry company_;
    DietEntry diet_;
    DosageEntry dosage_;
    NationalityEntry nationality_;
    ServiceEntry service_;
    CivilStatusEntry civilStatus_;
    OtherRevenueEntry otherRevenue_;
    HSExamEntry hsExam_;
    LabExamEntry labExam_;
    CTExamEntry ctExam_;
    NuclearExamEntry nuclearExam_;
    PTExamEntry ptExam_;
    RTSExamEntry rtsExam_;
    UltrasoundEntry ultrasound_;
    XrayExamEntry xrayExam_;
};

} // namespace components
