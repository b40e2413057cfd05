#pragma once

// The chart's tab "Vita&L Signs": the entry of one reading (blood pressure, temperature, respiratory and pulse
// rates), its save with the server's time and the user who signs in for it, the visit's readings listed below the
// entry, their print, and the list's refresh. It provides Get_VitalSigns, which empties the entry and reloads the
// list; the tab switch calls it.
//
// The entry boxes take digits, "." and "/" only. Enter checks the value against plausible ranges and asks when it is
// outside them; an accepted value moves the focus on to the next box, and from the pulse rate on to "&Save", which it
// enables.

#include "chart/frmFinal.h"

#include <array>

class QLabel;
class QLineEdit;

namespace chart {

class VitalSignsTab : public ChartPart {
public:
    explicit VitalSignsTab(frmFinal& chart);

    // Empties the entry, puts the focus in the systolic box and reloads the visit's readings; "Print" is enabled
    // while at least one reading is listed. A failed read reaches the caller.
    void Get_VitalSigns();

    void cmdSaveVitalSign_Click();
    void cmdPrintVitalSigns_Click();
    void cmdVitalExit_Click(int index);

    // The entry boxes: systolic (0) and diastolic (1) pressure, then the temperature and the two rates.
    std::array<QLineEdit*, 2> txtBloodPressure{};
    QLineEdit* txtTemperature = nullptr;
    QLineEdit* txtRespiratoryrate = nullptr;
    QLineEdit* txtPulserate = nullptr;

private:
    void BuildControls() override;
    enum class Box { Systolic, Diastolic, Temperature, RespiratoryRate, PulseRate };

    void BuildEntry();
    void LayOut();
    QLineEdit* BoxOf(Box box) const;
    // A key typed into an entry box: Enter runs the box's check, other keys pass through the box's key filter.
    void EntryKeyPress(Box box, int& keyAscii);
    // Enter in a box: true when the value may stand and the focus is to move on.
    bool CheckEntry(Box box);
    void LayOutList();
};

} // namespace chart
