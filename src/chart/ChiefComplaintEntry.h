#pragma once

// The coded chief complaints of an out-patient visit on the profile's admitting information ("Chief Complaints",
// fraChiefComplaints): the complaint text and up to three complaint codes, each with its look-up button and its
// description. Enter in a code box (or its "...") looks the code up among the chief complaints of the code look-up;
// Backspace removes a code whole. The header's patient name takes capitals.
//
// The part only edits the boxes: the profile's load fills them and its save reads them through the accessors below.

#include "chart/frmFinal.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace chart {

class ChiefComplaintEntry : public ChartPart {
public:
    static constexpr int CodeCount = 3;
    using Texts = std::array<QString, CodeCount>;

    explicit ChiefComplaintEntry(frmFinal& chart);

    // ---- For the profile's load and save
    // The complaint text (txtChief).
    QString ChiefText() const;
    void SetChiefText(const QString& text);
    // The three codes as the boxes hold them, trimmed (an empty text for an empty box).
    Texts Codes() const;
    // The three descriptions as the labels show them (a blank before each description).
    Texts Descriptions() const;
    // Fills the three boxes and their labels; a label shows a blank and the description, or nothing for an empty
    // description.
    void SetCodes(const Texts& codes, const Texts& descriptions);
    // Empties the text, the three boxes and their labels.
    void Clear();

    // ---- The key handling
    // Enter (13) looks the box's code up; Backspace (8) empties the box and its label; an apostrophe becomes a
    // backquote. keyAscii is set 0 when the key is used up.
    void txtChiefID_KeyPress(int index, int& keyAscii);
    // The same as Enter in the box of that index.
    void cmdChiefIDSearch_Click(int index);
    // The header's patient name: every typed character in capitals.
    void txtPatient_KeyPress(int& keyAscii);

    QPlainTextEdit* txtChief = nullptr;
    std::array<QLabel*, CodeCount> lblNumber{}; // "1.", "2.", "3."
    std::array<QLineEdit*, CodeCount> txtChiefID{};
    std::array<QPushButton*, CodeCount> cmdChiefIDSearch{};
    std::array<QLabel*, CodeCount> lblChiefID{};
};

} // namespace chart
