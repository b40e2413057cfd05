#pragma once

// The window layer of the charge-entry family: the steps the five windows take alike around their entry grid.
//
//  - the controls every window has (WindowControls) and the frames that hold them;
//  - the buttons of one handler (Command1, cmdOption), built from their captions and dispatched by index;
//  - the load's steps on the grid, and the delete of the grid's current row ("&Delete") with each window's question;
//  - the activation that reloads the window's list, kept quiet while the window's own handlers and their dialogs run;
//  - the status list of the assessments (captions a nurse reads, the rows numbered under "#");
//  - the room: the entry grid takes the window's spare height, the list under it keeps a few lines, and a window
//    larger than the work area opens maximised.
//
// What differs per window is a row of WindowRules, one per ChargeWindow, side by side below.

#include "charging/ChargeKit.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

namespace charging {
class ChargeEntryGrid;
}

namespace charging::kit {

struct WindowRules {
    const char* deleteQuestion;  // "&Delete"'s question
    const char* deleteTitle;     // its title
    bool refusesPackageRows;     // with NoPackageItemExclude a package row is never deleted alone
    bool nextRowFromRows;        // the next row number is the grid's rows after a delete (else one less per removal)
    bool forgetsDoctor;          // the load forgets the requesting doctor of the last save
};

//                                 delete question                       title           package rows   doctor
inline constexpr WindowRules kWindowRules[kChargeWindows] = {
    /* Charge             */ {"Are you sure to delete the request?", "Confirmation", true,  false, false},
    /* CashAssessment     */ {"Are you sure to delete the request?", "Confirmation", false, false, true},
    /* ClinicalAssessment */ {"Are you sure to delete this item?",   "Confirmation", false, false, true},
    /* WalkInAssessment   */ {"Are you sure to delete the request?", "Confirmation", false, true,  false},
    /* Receivable         */ {"Are you sure to delete the request?", "Notification", false, false, false},
};

constexpr const WindowRules& WindowRulesOf(ChargeWindow window) { return kWindowRules[Index(window)]; }

// ---- The controls

// The controls every window of the family has by these names. A window derives from it, so that they keep their
// names (w.mshflexEntry).
struct WindowControls {
    QTreeWidget* lvwDepartments = nullptr;
    QLabel* lblDeptCode = nullptr;
    ui::FlexGrid* mshflexEntry = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMessage = nullptr;
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* mshflexList = nullptr;
    QLabel* lblNote = nullptr;
    // 0 "Reprint", 1 "Revoke"; disabled until a line of the list is chosen
    std::array<QPushButton*, 2> cmdOption{};
};

// The frame `name` without caption that holds the entry grid.
QGroupBox* NewEntryFrame(QWidget* parent, const QString& name, WindowControls& controls);
// The frame "Message" with the entry grid's prompt.
QGroupBox* NewMessageFrame(QWidget* parent, WindowControls& controls);
// The frame of the list, captioned, with the notice over an empty list above it.
QGroupBox* NewListFrame(QWidget* parent, const QString& caption, QWidget* notice, WindowControls& controls);
// The notice shown over an empty list ("No Charges Entered").
QLabel* NewEmptyNotice(QWidget* parent, const QString& text);
// The note on how a line is cancelled, wrapped.
QLabel* NewNote(QWidget* parent, const QString& text);
// "Reprint" and "Revoke", disabled; the station code's label, hidden when `shown` is false.
void NewListButtons(QWidget* parent, WindowControls& controls, const char* reprintCaption = "Reprint");
void NewStationLabel(QWidget* parent, WindowControls& controls, bool shown);

// The window's column of controls, with close margins and spacing.
QVBoxLayout* NewWindowColumn(QWidget* window);

// The arrangement of the charge window and the cash assessment, added to the window's column: the departments
// ("fradept") with the entry grid's message under them, beside the entry grid ("fraEntry"), then the list with its
// notice over an empty list and its note; the entry grid takes the spare height.
struct BesideEntry {
    QGroupBox* fradept = nullptr;
    QGroupBox* fraEntry = nullptr;
    QLabel* txtMessage = nullptr;
};
BesideEntry AddDepartmentsBesideEntry(QWidget* window, QBoxLayout* column, WindowControls& controls,
                                      const QString& listCaption, const QString& emptyText, const QString& note);

// ---- Buttons

// Buttons named "<name>(i)" with the captions, none the default of the window's Enter.
void NewButtons(QWidget* parent, const char* name, const char* const* captions, QPushButton** buttons, int count);
// Each button's click runs handler(index).
void OnClicks(QWidget* context, QPushButton* const* buttons, int count, const std::function<void(int)>& handler);
template <std::size_t N>
void OnClicks(QWidget* context, const std::array<QPushButton*, N>& buttons, const std::function<void(int)>& handler)
{
    OnClicks(context, buttons.data(), int(N), handler);
}

template <std::size_t N>
void NewButtons(QWidget* parent, const char* name, const std::array<const char*, N>& captions,
                std::array<QPushButton*, N>& buttons)
{
    NewButtons(parent, name, captions.data(), buttons.data(), int(N));
}

// Connects the window's buttons and its list: Command1 and cmdOption by index, the list's click and double click.
void ConnectList(QWidget* window, const WindowControls& controls, const std::function<void()>& click,
                 const std::function<void()>& dblClick);
template <std::size_t N>
void ConnectControls(QWidget* window, const std::array<QPushButton*, N>& command1, const WindowControls& controls,
                     const std::function<void(int)>& command1Click, const std::function<void(int)>& optionClick,
                     const std::function<void()>& listClick, const std::function<void()>& listDblClick)
{
    OnClicks(window, command1, command1Click);
    OnClicks(window, controls.cmdOption, optionClick);
    ConnectList(window, controls, listClick, listDblClick);
}

// ---- The entry grid's rows

// The load's steps on the grid: no slip number drawn yet, the editor emptied, the requesting doctor forgotten where
// the window does, the settings read again, the grid reset and the list disabled until it is read again.
void LoadEntry(ChargeEntryGrid& grid, ChargeWindow window);

// "&Delete" on the grid's current row: the window's refusals and question, then the row blanked (the only row) or
// removed, the rows numbered again and the next row number kept in step.
void DeleteCurrentRow(ChargeEntryGrid& grid, ChargeWindow window);
// Data rows that hold anything typed.
int TypedRows(ChargeEntryGrid& grid);

// ---- The activation

// A window whose list is read again when it becomes the active window, except while one of its own handlers runs,
// for the activation that the closing of the handler's dialogs causes, and once the window is closing. It watches
// the window's activation (a window of its own; an MDI child is told by its work area) and its close.
class OwnHandlers : public QObject {
public:
    // `reload` reads the window's list again; `busy`, when given, holds the reload back while it answers true.
    OwnHandlers(QWidget* window, std::function<void()> reload, std::function<bool()> busy = {});
    // Runs the handler, guarded (a database error shows the error box).
    void Run(const std::function<void()>& handler);
    // The window became the active window: the list is read again when that is the user's return to it.
    void Activated();
    void Closing() { closing_ = true; }
    bool IsClosing() const { return closing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> reload_;
    std::function<bool()> busy_;
    int running_ = 0;
    bool quiet_ = false;
    bool closing_ = false;
};

// ---- The lists of what was posted

// The texts of a list's cells from its rows' values, as core::FieldText gives them; a value that the row above held in
// the same column (the date and time, the user and the number of the lines one save wrote) is converted once.
class ListTexts {
public:
    QString operator()(int column, const QVariant& value);

private:
    std::vector<std::pair<QVariant, QString>> last_;
};

// ---- The status list of the assessments

// Fills the list from the status rows: the window's captions over the columns, the rows numbered under "#", the
// widths as given (twips, one per column from 0). Without rows the notice is shown over the disabled list; with rows
// the list is enabled on its first row. Answers the number of rows.
int FillStatusList(ui::FlexGrid* list, const db::Recordset& rs, ChargeWindow window, const int* widths, int columns,
                   QWidget* emptyNotice);
// The captions of the status list's columns 1.. (column 0 is "#").
const QStringList& StatusCaptions(ChargeWindow window);

// ---- The room

// The entry grid takes the window's spare height: it never shows fewer than six rows under its heading, the list
// under it keeps its heading and two lines, and of the height over both the layout item that holds the entry grid
// takes kEntryStretch parts, the list's kListStretch.
inline constexpr int kEntryStretch = 4;
inline constexpr int kListStretch = 1;
void GiveEntryTheRoom(QBoxLayout* layout, int entryIndex, int listIndex, const WindowControls& controls);
// The two grids' least heights alone, for a window that sets its stretches itself.
void KeepRowsInView(const WindowControls& controls);

// A child window of the main window's work area that is larger than the area when it is shown opens maximised, so
// that all of it is in view.
void FitInWorkArea(QWidget* window);

// Brings an open window to the front.
void BringForward(QWidget* window);
// Shows a window of the family, just made, in the main window's work area: `activated` runs whenever its sub-window
// becomes the active one; `withoutControlBox` leaves the sub-window only its title (the window's own Exit closes it).
void ShowInWorkArea(QWidget* window, std::function<void()> activated, bool withoutControlBox = false);

} // namespace charging::kit
