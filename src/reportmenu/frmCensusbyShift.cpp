/*
 * Shows a modal launcher that prints the census of one day for one of eight shift choices. The
 * constructor builds the controls and selects a shift, but the date comes from Form_Load, which
 * has to run before View is used. View turns the date box, the time kept at load and the selected
 * option into the report's parameters, then prepares and shows the report.
 */
#include "reportmenu/frmCensusbyShift.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportLabels.h"
#include "platform/ui/Controls.h"
#include "reportmenu/Pickers_Controls.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reportmenu {

const QString frmCensusbyShift::ReportFile = QStringLiteral("ReportERCensus.RPT");

namespace {

// An index into Option1, not a report code: index 3 is sent as code "4". It is both the first
// selection and the fallback when no option is selected.
constexpr int AllShift = 3;

} // namespace

frmCensusbyShift::frmCensusbyShift(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmCensusbyShift);
    setWindowTitle(QStringLiteral("Daily Census Report"));
    // A fixed border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblDate = ui::NewLabel(this, QStringLiteral("Report Date"), QStringLiteral("lblDate"));
    dtpDate = pickers::NewDateBox(this, QStringLiteral("dtpDate"), QStringLiteral("MM/dd/yyyy"), true);
    lblDate->setBuddy(dtpDate);
    Line1 = pickers::NewLine(this);

    // The order of the captions decides the code sent to the report: "2nd Shift (Company/HMO)" has
    // index 5 and is sent as "6". A caption inserted in the middle would shift every code after
    // it.
    static const char* const captions[8] = {
        "1st Shift (7:00 AM - 3:00 PM)", "2nd Shift (3:00 PM - 11:00 PM)", "3rd Shift (11:00 PM - 7:00 AM)",
        "All Shift",                     "1st Shift (Company/HMO)",         "2nd Shift (Company/HMO)",
        "3rd Shift (Company/HMO)",       "All Shift (Company/HMO)"};
    Option1Group = new ui::OptionGroup(this);
    auto* shifts = new QGridLayout;
    // Index 5 lands in row 5 % 4 = 1 and column 5 / 4 = 1, beside index 1, the same shift for all
    // patients.
    for (int i = 0; i < 8; ++i) {
        Option1[std::size_t(i)] = ui::NewOption(this, "Option1", i, QString::fromLatin1(captions[i]));
        Option1Group->Add(i, Option1[std::size_t(i)]);
        // All patients in the first column, the company and HMO patients in the second.
        shifts->addWidget(Option1[std::size_t(i)], i % 4, i / 4);
    }
    Option1Group->ChooseWithArrowKeys();

    Command1 = pickers::NewButtonArray(this, "Command1", QStringLiteral("View"), QStringLiteral("Close"), false,
                                       [this](int i) { Command1_Click(i); });

    auto* date = new QHBoxLayout;
    date->addWidget(lblDate);
    date->addWidget(dtpDate, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(date);
    layout->addWidget(Line1);
    layout->addLayout(shifts);
    layout->addLayout(buttons);
    QWidget* previous = dtpDate;
    // Only the first option is linked into this chain, since arrow keys choose within the group.
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* next : {static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Command1[0]),
                          static_cast<QWidget*>(Command1[1])}) {
        setTabOrder(previous, next);
        previous = next;
    }
    pickers::FixSize(this);
    Option1Group->setValue(AllShift, true);
}

// The refresh comes first because both the date and the time are read from ServerNow. If it
// throws, the box and the kept time stay as they were.
void frmCensusbyShift::Form_Load()
{
    core::RefreshServerDate();
    dtpDate->setDate(core::ServerNow.date());
    loadTime_ = core::ServerNow.time();
    dtpDate->setFocus();
}

QList<QVariant> frmCensusbyShift::ReportParameters() const
{
    // With the window loaded at 2:30 PM and March 5 chosen, both values are March 5, 2:30 PM. The
    // time does not move on between one View and the next.
    const QString day = core::ReportDateTimeText(QDateTime(dtpDate->date(), loadTime_));
    const int code = Option1Group->Selected().value_or(AllShift) + 1;
    return {day, day, core::HospitalName, core::HospitalAddress, QString::number(code)};
}

void frmCensusbyShift::Command1_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // Neither outcome closes the window, as accept is not called. The parameters are built inside
    // the try as well, so an std::exception from any of these steps ends in the message.
    try {
        reports::SetReportSite(core::SiteCode);
        core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + ReportFile, ReportParameters());
        core::ShowReport(false, QStringLiteral("ER Census Report"), false, true, 125);
    } catch (const std::exception& e) {
        // This launcher shows the bare description, not the common error box.
        core::Notify(core::ErrorDescription(e));
    }
}

} // namespace reportmenu
