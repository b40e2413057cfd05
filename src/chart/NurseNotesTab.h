#pragma once

// The chart's tab "&Nurses Notes": a notebook of two pages. "Notes Entry" takes a new note of the visit with its date,
// time and shift, saved after a sign-in with the signed-in user as its author; "Past Notes" lists the visit's notes
// and shows the one picked. It provides LoadNurseNotes, which presets the date, time and shift of the next note from
// the server's clock and reloads the list; the tab switch calls it.
//
// Stored notes are only added here: "Edit" and "Update" stay disabled.

#include "chart/frmFinal.h"

#include <array>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;

namespace chart {

class NurseNotesTab : public ChartPart {
public:
    explicit NurseNotesTab(frmFinal& chart);

    // The date, time and shift of the next note from the server's clock (the date no earlier than the admission's,
    // no later than the server's), "Edit" disabled, the visit's notes listed (the list disabled when there are none),
    // the focus in the note box. The note being typed stays. A failure (the admission date not a date, the database)
    // reaches the caller; what was done before it stays done.
    void LoadNurseNotes();

    // 0 "Save"; "Edit" (1) and "Update" (2) are never enabled.
    void cmdSaveNotes_Click(int index);
    // Shows the note picked in the list in the viewer boxes.
    void mshflexPrevNotes_Click();

    // The shift of a note written at that hour of the server's clock (0 to 23).
    static QString ShiftOfHour(int hour);

    // Entry page: dtpNotes(0) date, (1) time, cboShift(0), txtNotesEntry. Past notes: mshflexPrevNotes, dtpNotes(2)
    // date, (3) time, cboShift(1), txtPrevNotes, lblInfo(13) the author.
    std::array<QDateTimeEdit*, 4> dtpNotes{};
    std::array<QComboBox*, 2> cboShift{};
    QPlainTextEdit* txtNotesEntry = nullptr;
    QPlainTextEdit* txtPrevNotes = nullptr;
    ui::FlexGrid* mshflexPrevNotes = nullptr;
    // 4 and 11 "Date :", 5 and 10 "Time :", 6 and 9 "Shift :", 7 and 8 "Notes....", 12 "Entered By:", 13 the author.
    std::array<QLabel*, 14> lblInfo{};

private:
    void BuildControls() override;
    void BuildEntryPage();
    void BuildPastNotesPage();
    void LayOutList();
    void txtNotesEntry_Change();
};

} // namespace chart
