#pragma once

// The suite's code look-up: finds a code of one kind from a typed code or the first letters of a name, and shows
// its own pick list when the text does not decide. The entry chosen stays in the result record of its kind until
// the next search. Kinds: 1 doctors (BUILD_FILE..tbCoDoctor).

#include "db/Connection.h"

#include <QDialog>
#include <QString>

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
    static constexpr int DoctorKind = 1;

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
    // The department whose services the other-revenue kind searches.
    QString OtherSectionID() const { return otherSectionId_; }
    void setOtherSectionID(const QString& section) { otherSectionId_ = section; }

    // True when the text found an entry of the kind, or the user picked one from the pick list; False when nothing
    // matched or the pick list was closed without a choice (the result record is then empty). A text that is an
    // exact code, or that only one entry's code or name begins with, decides without a list; an empty text lists
    // every entry. Database errors (db::Error) reach the caller; so does a kind this look-up does not offer.
    bool SearchListing(const QString& text, int kind);

    const DoctorEntry& DoctorRecord() const { return doctor_; }

private:
    bool SearchDoctor(const QString& text);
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
    DoctorEntry doctor_;
};

} // namespace components
