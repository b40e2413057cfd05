#pragma once

// The chart's header loader: the one-shot loader's tick (Timer1), the load of the header boxes and of the values
// that describe the chart's patient to the other windows (CurrentPatient.h), and which request entry points the
// patient's account allows (cash basis by department or by visit).
//
// The patient is the one of the chart's own header (txtPno, txtId): the chart reads its admission or visit through
// a patient look-up of its own, so that a click on another row of the patient list never changes what this chart
// shows or tests.

#include "chart/frmFinal.h"
#include "platform/components/clsPatientSearch.h"

#include <QString>

namespace chart {

class ChartHeader : public ChartPart {
public:
    explicit ChartHeader(frmFinal& chart);

    // Timer1's tick: loads the header, opens the tab frame on the first result tab, starts the precautions check
    // when the nursing setting asks for it.
    void Timer1_Timer();
    // Fills the header and the program-wide values of the chart's patient, then refreshes the request status lists,
    // the caption and the request entry points. A database error ends it at the step where it happens; the
    // pharmacy and central-supply doors then stay disabled until a load runs through.
    void LoadPatientHeader();
    // Opens or closes the request entry points, the pharmacy and central-supply doors and "Assessment for Clinical
    // Dept" for the account's cash basis.
    void EnableRequestLists();

    // The chart's own patient look-up: the admission or out-patient visit of the header, as last loaded.
    components::clsPatientSearch& Patient() { return search_; }
    // The account the chart's patient is charged to (the laboratory request form prints it).
    const QString& ChartAccountNumber() const { return chartAccountNumber_; }
    // The room class the chart's requests are priced at and the room rate of its statement, as the last load found
    // them for the chart's visit (the patient list's values follow the list's current row).
    const QString& RoomClass() const { return roomClass_; }
    const QString& RoomRate() const { return roomRate_; }
    // The complete address of the chart's patient, as the last load found it.
    const QString& PatientAddress() const { return address_; }
    // True once a load has run through to its end (false again while one runs or after one failed).
    bool Loaded() const { return loaded_; }

private:
    void LoadInPatient();
    void LoadOutPatient();
    void CommonTail();
    // The rule states of the pharmacy and central-supply doors; shown on the buttons when a load has run through.
    void SetSupplyDoors(bool pharmacy, bool centralSupply);
    void SetCatalogues(bool laboratory, bool xray, bool ultrasound);
    void SetEntryPointsEnabled(bool enabled);

    components::clsPatientSearch search_;
    QString chartAccountNumber_;
    QString roomClass_;
    QString roomRate_;
    QString address_;
    bool loaded_ = false;
    bool pharmacy_ = true;
    bool centralSupply_ = true;
};

// The room class and the patient's complete address of the chart's own visit; empty for a chart without its header
// loader.
QString ChartRoomClass(const frmFinal& chart);
QString ChartPatientAddress(const frmFinal& chart);

} // namespace chart
