#pragma once

// The entry-grid layer of the charge-entry kit: what the five windows' entry grids do differently, as one table with
// a row per window and a named column per rule, and the small steps every grid shares (the code look-up, the
// yes/no question whose default is No, the strict reading of a cell's number, the exam departments).
//
// The controller that runs the shared steps is charging::ChargeEntryGrid; it reads its window's row of the table,
// and a window's grid class overrides only the steps the table cannot say (its item look-ups and its pricing).

#include "charging/ChargeKit.h"

#include <QString>

#include <array>
#include <optional>

namespace components {
class clsCodeSearch;
}

namespace charging::kit {

// How the grid finds two rows that charge the same thing before a save.
enum class DuplicateTest {
    JoinedKeys, // each row's key searched in all the keys joined together (a key inside another's counts)
    WholeKeys,  // two rows with equal keys
    None,       // the window takes the same item twice
};

// How a row counts as complete (the rows a save writes, the rows that open the next one).
enum class CompleteWhen {
    PricedRow, // department, item and quantity hold text, unit price and amount are above 0
    FilledRow, // department, item, quantity, unit price and amount all hold text ("0" counts)
};

struct GridRules {
    ChargeWindow window;
    int columns;               // the grid's column count
    bool packages;             // the guards of the ER package rows (no other charge, no excluded item)
    bool scrollToNewRow;       // a new row is scrolled to the top of the grid
    bool deleteEmptiesNumber;  // deleting the first row empties its number too
    bool rowCap;               // NurseAssessmentMaxItems caps the data rows
    bool homeEnd;              // Home and End move over the columns
    bool reloadOnLeftRight;    // Left and Right load the cell's text into the editor again
    bool reenterAfterEveryKey; // Home, End, Up, Down and Enter run the cell entry even when nothing moved
    bool freeRowMoves;         // Up and Down move without the charge slip's row tests
    bool apostropheToBackquote; // a typed apostrophe becomes a backquote (the window drops it otherwise)
    bool dropApostrophe;       // the window drops the apostrophe before any control sees it
    bool heartStation;         // "HS" is looked up as a heart-station exam
    bool nurseIsDoctor;        // "SN" is a doctor's department like "MD"
    bool oxygenReading;        // an "OX" row asks whether the oxygen is read from a tank
    CompleteWhen complete;
    DuplicateTest duplicates;
    bool keepUnknownDepartment; // an unknown department code stays in its cell (else the old code comes back)
    int zeroPriceBlankFrom;    // a zero price empties the row from this column on (0: its number too)
    const char* arCodeType;    // the AR code type of a stock row the kit fills (empty: no AR code)
    // Prompts of the department, item, quantity, unit price and amount columns (null: the prompt stays).
    std::array<const char*, 5> prompts;
    bool promptOnEveryMove;    // the prompt follows the column asked for, also one the row skips or is not ready for
    const char* unknownDepartment;
    const char* zeroPrice;
    const char* sameStock;
    const char* sameService;   // an other service already on another row
    const char* sameExam;      // a heart-station exam already on another row
};

// The row of the window's rules.
const GridRules& GridRulesOf(ChargeWindow window);

// The program's code look-up; a db::Error when it has not been created.
components::clsCodeSearch& CodeSearch();

// A question with Yes and No (question icon, title "Confirmation") whose default is No: true for Yes.
bool AskNo(const QString& question, bool informationIcon = false);

// A cell's number read strictly: a text that is no number (an empty cell included) is an error the key's handler
// shows.
double Converted(const QString& text);

// The look-up kind of an examining department's catalogue (laboratory, x-ray, ultrasound, CT, heart station,
// nuclear medicine, physical therapy, respiratory therapy); nullopt for any other department.
std::optional<int> ExamKind(const QString& department);

} // namespace charging::kit
