/*
 * Fills the chart's clinical summary page, composes a confinement's summary as coloured text and
 * prints it as a report. LoadPersonalInformation shows the data of the chart's own visit and lists
 * the patient's confinements; the row chosen there drives the rest. A click stores its number in
 * summaryIdNum_ for printing, while ComposeSummary reads the list's current row itself and then
 * the visit, medicines and examinations. Both loading and composing use one clsPatientSearch and
 * may change its current record, so each checks or reopens the record it needs. The list has to be
 * loaded before a row can be summarised or printed.
 */
#include "chart/ClinicalSummaryTab.h"

#include "chart/ChartData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace chart {

namespace {

constexpr quint32 Blue = 16711680; // FF0000 in the box's blue-green-red order
constexpr quint32 Black = 0;
const QString Arial = QStringLiteral("Arial");
const QString Courier = QStringLiteral("Courier New");
const QString Corsiva = QStringLiteral("Monotype Corsiva");
const QString LineBreak = QStringLiteral("\n");

const QString ListFormat = QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.");

// The spaces that centre a text of that length on a line of twice `middle` characters: the whole number nearest
// to middle - length / 2, a half going to the even neighbour; none when that is negative.
QString CentringSpaces(int middle, int length)
{
    // A name of 15 characters with middle 40 gives 32.5 and so 32 spaces; one of 17 gives 31.5 and
    // also 32. A text of 79 characters or more gets none.
    const double n = vb::RoundHalfEven(double(middle) - double(length) / 2.0);
    return n > 0 ? QString(int(n), u' ') : QString();
}

QString Pad(const QString& text, int width) { return core::PadText(text, width, 1); }

// A list cell holding a date as "mm/dd/yyyy"; an empty cell stays empty.
QString DateOnly(const QString& cell)
{
    return cell.trimmed().isEmpty() ? QString() : vb::Format(cell, QStringLiteral("mm/dd/yyyy"));
}

} // namespace

// Defined here, where the header of clsPatientSearch is included, so that the object search_ owns
// is deleted as a complete type.
ClinicalSummaryTab::~ClinicalSummaryTab() = default;

// Makes the look-up on the first call and keeps it in search_, so the record opened last stays
// current between calls. LoadPersonalInformation can then skip opening the same visit again, but
// ComposeSummary may have moved the look-up to another confinement in the meantime.
components::clsPatientSearch& ClinicalSummaryTab::Search()
{
    if (!search_) {
        search_ = std::make_unique<components::clsPatientSearch>();
        QString server;
        search_->InitConnection(core::Conn(), server);
    }
    return *search_;
}

ClinicalSummaryTab::ClinicalSummaryTab(frmFinal& chart) : ChartPart(chart)
{
    BuildWithPage(chart.Page(frmFinal::TabClinicalSummary));
    // The profile's page prints the summary of the current admission, whether this tab was shown or not.
    QObject::connect(chart.cmdViewSummary, &QPushButton::clicked, &chart, [this] {
        Build();
        cmdViewSummary_Click();
    });
    // Goes through the button's handler rather than straight to LoadPersonalInformation, so a load
    // asked for elsewhere also runs under Guarded and turns the print button off.
    chart.procs.LoadPersonalInformation = Lazily([this] { cmdClinicalOption_Click(0); });
}

void ClinicalSummaryTab::BuildControls()
{
    QWidget* page = chart.Page(frmFinal::TabClinicalSummary);

    Frame1 = ui::NewFrame(page, QStringLiteral("Frame1"), QStringLiteral("PERSONAL INFORMATION"));
    static const char* const captions[8] = {"ADDRESS :",    "BIRTH PLACE :", "NATIONALITY :", "RELIGION :",
                                            "CIVIL STATUS :", "SPOUSE :",     "FATHER :",      "MOTHER :"};
    // The index of each caption's value label: captions take 1 to 8, values 9 and 12 to 18, so
    // "BIRTH PLACE :" is label 2 and its value label 12. LoadPersonalInformation fills the values
    // by these numbers, so both places must change together.
    static const int values[8] = {9, 12, 13, 14, 15, 16, 17, 18};
    auto* info = ui::Grid(Frame1);
    for (int i = 0; i < 8; ++i) {
        QLabel* caption = ui::NewLabel(Frame1, QString::fromLatin1(captions[i]), ui::Indexed("lblClinHEad", i + 1));
        QLabel* value = ui::NewLabel(Frame1, QString(), ui::Indexed("lblClinHEad", values[i]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        lblClinHEad[std::size_t(i + 1)] = caption;
        lblClinHEad[std::size_t(values[i])] = value;
        // Two columns of four: address to religion on the left, civil status to mother on the right.
        const int row = i % 4;
        const int col = (i / 4) * 2;
        info->addWidget(caption, row, col, Qt::AlignRight | Qt::AlignTop);
        info->addWidget(value, row, col + 1);
    }
    info->setColumnStretch(1, 2);
    info->setColumnStretch(3, 1);

    Frame4 = ui::NewFrame(page, QStringLiteral("Frame4"), QString());
    ui::FlexGrid* list = ui::New<ui::FlexGrid>(Frame4, QStringLiteral("mshflexClin"));
    chart.mshflexClin = list;
    list->setSelectionModeByRow(true);
    list->setCols(5);
    list->setRows(2);
    list->setFixedRows(1);
    list->setFixedCols(1);
    list->setFormatString(ListFormat);
    // List, summary button and print button start disabled: the first two wait for a load that
    // finds confinements, the print button for a chosen row. The reload button,
    // cmdClinicalOption[0], is left alone.
    list->setEnabled(false);
    chart.cmdClinical[0]->setEnabled(false);
    chart.cmdClinicalOption[1]->setEnabled(false);
    {
        auto* buttons = new QVBoxLayout();
        buttons->addWidget(chart.cmdClinical[0]);
        buttons->addWidget(chart.cmdClinicalOption[0]);
        buttons->addWidget(chart.cmdClinicalOption[1]);
        buttons->addStretch(1);
        auto* row = ui::Row(Frame4);
        row->addWidget(list, 1);
        row->addLayout(buttons);
    }

    chart.rtbClinical->setReadOnly(true);
    // The summary lines up its columns with spaces, so a wrapped line would break them.
    chart.rtbClinical->setLineWrapMode(QTextEdit::NoWrap);

    auto* column = ui::Column(page);
    column->addWidget(Frame1);
    column->addWidget(Frame4, 1);
    column->addWidget(chart.rtbClinical, 3);

    QWidget::setTabOrder(list, chart.cmdClinical[0]);
    QWidget::setTabOrder(chart.cmdClinical[0], chart.cmdClinicalOption[0]);
    QWidget::setTabOrder(chart.cmdClinicalOption[0], chart.cmdClinicalOption[1]);
    QWidget::setTabOrder(chart.cmdClinicalOption[1], chart.rtbClinical);

    QObject::connect(chart.cmdClinical[0], &QPushButton::clicked, &chart, [this] { cmdClinical_Click(0); });
    for (int i = 0; i < 2; ++i)
        QObject::connect(chart.cmdClinicalOption[std::size_t(i)], &QPushButton::clicked, &chart,
                         [this, i] { cmdClinicalOption_Click(i); });
    QObject::connect(list, &ui::FlexGrid::Click, &chart, [this] { mshflexClin_Click(); });
    QObject::connect(list, &ui::FlexGrid::DblClick, &chart, [this] { mshflexClin_DblClick(); });
    // From the keyboard: Space chooses the row to print, as a click does; Enter shows its summary, as a
    // double-click does.
    QObject::connect(list, &ui::FlexGrid::KeyPress, &chart, [this](int& keyAscii) {
        if (keyAscii == 32) {
            keyAscii = 0;
            mshflexClin_Click();
        } else if (keyAscii == 13) {
            keyAscii = 0;
            mshflexClin_DblClick();
        }
    });
}

// ---- Personal information and the confinement list

void ClinicalSummaryTab::LoadPersonalInformation()
{
    // Drops the summary composed earlier, which may belong to a row other than the one selected
    // after this load.
    chart.rtbClinical->clear();

    ui::FlexGrid* list = chart.mshflexClin;
    // Back to the heading and one blank row, so that rows of an earlier load cannot remain when
    // this one finds fewer or fails.
    list->Clear();
    list->setCols(5);
    list->setRows(2);
    list->setFormatString(ListFormat);
    static const int widths[5] = {1, 2500, 4000, 4000, 1000};
    for (int col = 0; col < 5; ++col)
        list->setColWidth(col, widths[col]);

    // The patient record of the chart's own visit (its header, not whatever the look-up last made current).
    const QString idNum = chart.txtId->text().trimmed();
    const QString hospNum = chart.txtPno->text().trimmed();
    components::PatientMaster none;
    // Starts at a fresh record, so the labels below need no null test, and a visit that is not
    // found cannot show another patient's data.
    components::PatientMaster* patient = &none;
    QDateTime admissionDate;
    {
        components::clsPatientSearch* search = &Search();
        if (components::IsOutPatientVisit(idNum)) {
            components::clsOutPatient& visit = search->PatientClass.clsOutPatient;
            // The number is compared twice, here and for admissions below: first to skip opening a
            // visit that is current already, then to be sure that the opening brought this visit.
            // On a mismatch patient stays at none and admissionDate stays unset.
            if (visit.IDNumber.trimmed() != idNum)
                visit.OpenOutPatient(idNum, hospNum);
            if (visit.IDNumber.trimmed() == idNum) {
                patient = &visit.Patient;
                admissionDate = visit.AdmissionDate;
            }
        } else {
            components::clsAdmission& admission = search->Admission;
            if (admission.IDNumber.trimmed() != idNum)
                search->ValidateAdmission(idNum);
            if (admission.IDNumber.trimmed() == idNum) {
                patient = &admission.Patient;
                admissionDate = admission.AdmissionDate;
            }
        }
        if (patient != &none)
            patient->Refresh();
    }

    lblClinHEad[9]->setText(patient->Address.CompleteAddress().trimmed());
    lblClinHEad[12]->setText(patient->BirthPlace);
    lblClinHEad[13]->setText(patient->Nationality.Description);
    lblClinHEad[14]->setText(patient->religion.Description);
    lblClinHEad[15]->setText(patient->CivilStatus.Description);
    lblClinHEad[16]->setText(patient->Spouse.SpouseName);
    lblClinHEad[17]->setText(patient->Father.FatherName);
    lblClinHEad[18]->setText(patient->Mother.MotherName);

    const std::vector<data::ConfinementRow> rows =
        data::GetConfinementPeriod(core::Conn(), chart.txtPno->text(), admissionDate);
    // Without confinements the list and the summary button are turned off, which also stops the
    // click and double-click handlers, as these test the two.
    if (rows.empty()) {
        list->setFormatString(ListFormat);
        list->setRows(2);
        list->setEnabled(false);
        chart.cmdClinical[0]->setEnabled(false);
        return;
    }
    list->setEnabled(true);
    chart.cmdClinical[0]->setEnabled(true);
    // One row more for the heading: three confinements take four rows, the first of them in row 1.
    list->setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        list->setTextMatrix(row, 1, rows[i].AdmisionNo);
        list->setTextMatrix(row, 2, rows[i].AdmisionDateTime);
        list->setTextMatrix(row, 3, rows[i].DischargedDateTime);
        list->setTextMatrix(row, 4, rows[i].Room);
    }
    // Gives ComposeSummary a row to start from before anything is clicked. It does not choose a
    // row for printing: summaryIdNum_ is set by a click or Space.
    list->setRow(1);
}

// ---- The commands

void ClinicalSummaryTab::cmdClinical_Click(int index)
{
    if (index == 0)
        ComposeSummary();
}

void ClinicalSummaryTab::cmdClinicalOption_Click(int index)
{
    if (index == 0) {
        core::Guarded([this] { LoadPersonalInformation(); });
        // Turned off whether the load worked or not: summaryIdNum_ may come from a row of the
        // former list, so a row must be chosen again before printing.
        chart.cmdClinicalOption[1]->setEnabled(false);
    } else if (index == 1) {
        // The button goes off only when Guarded returns true; otherwise it stays on, so the same
        // row can be tried again.
        if (core::Guarded([this] { PrintSummary(summaryIdNum_); }))
            chart.cmdClinicalOption[1]->setEnabled(false);
    }
}

void ClinicalSummaryTab::mshflexClin_Click()
{
    ui::FlexGrid* list = chart.mshflexClin;
    if (!list->isEnabled())
        return;
    chart.cmdClinicalOption[1]->setEnabled(false);
    // Row 0 is the heading; taking the larger of the two numbers turns it into row 1, so the
    // heading text cannot be taken for an admission number.
    const int row = std::max(list->Row(), list->FixedRows());
    summaryIdNum_ = list->TextMatrix(row, 1);
    chart.cmdClinicalOption[1]->setEnabled(true);
}

void ClinicalSummaryTab::mshflexClin_DblClick()
{
    // The summary button is on only while the list has confinements, so a double-click on the
    // blank row does nothing.
    if (chart.cmdClinical[0]->isEnabled())
        cmdClinical_Click(0);
}

void ClinicalSummaryTab::cmdViewSummary_Click()
{
    try {
        // Prints the visit in the chart's header, independent of summaryIdNum_ and of the list's
        // row.
        PrintSummary(chart.txtId->text());
    } catch (const db::Error& e) {
        ui::MsgBox(e.Description(), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromUtf8(e.what()), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

// Prepares the report and then shows it; the parameters go in by position, the admission number
// before the hospital's address. Nothing is caught here: cmdClinicalOption_Click runs it under
// Guarded and cmdViewSummary_Click catches for itself.
void ClinicalSummaryTab::PrintSummary(const QString& idNum)
{
    core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Clinical_Summary.RPT"),
                        {idNum.trimmed(), core::HospitalAddress});
    core::ShowReport(false, QStringLiteral("Clinical Summary"), false, false, 125);
}

// ---- The summary

void ClinicalSummaryTab::ComposeSummary()
{
    QTextEdit* box = chart.rtbClinical;
    // All text of the summary goes in through this, so the order of the calls is the order on the
    // page. Font comes before size here, the other way round from AppendClinicalText.
    const auto run = [box](const QString& text, const QString& font, int size, quint32 color, bool italic) {
        core::AppendClinicalText(box, text, size, font, color, italic, false);
    };
    // A percentage cut to a whole number: 3 of 8 gives 37. count must not be 0, which holds
    // because the loops below call this only while they have an item. Each list starts the bar
    // anew.
    const auto meter = [this](std::size_t position, std::size_t count) {
        chart.ProgressBarMeter->setValue(int(double(position) / double(count) * 100.0));
    };

    box->clear();
    box->moveCursor(QTextCursor::End);
    try {
        // The heading: the hospital, centred on 80 characters, and the title.
        const QString name = core::HospitalName.trimmed();
        const QString address = core::HospitalAddress.trimmed();
        const QString title = QStringLiteral("Clinical Summary");
        run(LineBreak, Arial, 14, Blue, false);
        run(CentringSpaces(40, int(name.size())) + name + LineBreak, Courier, 10, Black, false);
        run(CentringSpaces(40, int(address.size())) + address + LineBreak, Courier, 10, Black, false);
        run(CentringSpaces(70, int(title.size())) + title + LineBreak, Corsiva, 14, Blue, false);
        run(LineBreak, Arial, 14, Blue, false);

        ui::FlexGrid* list = chart.mshflexClin;
        const int row = std::max(list->Row(), list->FixedRows());
        // The visit number, both dates and the kind of visit come from the row. The medicines and
        // examinations further down need only the number, so they are added even when the visit
        // itself is not found.
        const QString visitNumber = list->TextMatrix(row, 1);
        const QString admittedCell = list->TextMatrix(row, 2);
        const QString dischargedCell = list->TextMatrix(row, 3);
        const bool outPatient = components::IsOutPatientVisit(visitNumber);

        components::clsPatientSearch* search = &Search();
        bool found = false;
        if (search)
            found = outPatient ? search->PatientClass.clsOutPatient.OpenOutPatient(visitNumber,
                                                                                  chart.txtPno->text())
                               : search->ValidateAdmission(visitNumber);

        // Only one of the two records was opened just now; the other may hold an earlier visit. So
        // each value that differs is picked by outPatient, and a new field has to be picked the
        // same way.
        if (found) {
            const components::clsAdmission& admission = search->Admission;
            const components::clsOutPatient& visit = search->PatientClass.clsOutPatient;
            const components::PatientMaster& patient = outPatient ? visit.Patient : admission.Patient;
            const QString age = outPatient ? visit.Patient.Age : admission.Age;
            const QString idNumber = outPatient ? visit.IDNumber : admission.IDNumber;
            const QString hospitalNumber = outPatient ? visit.HospitalNumber : admission.HospitalNumber;
            const QString room = outPatient ? QStringLiteral("ER/OPD") : admission.Room.Text();
            const QString sex = patient.Sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female");

            // The patient: labels blue, values black, in three columns.
            const auto label = [&](const QString& text) { run(text, Courier, 10, Blue, false); };
            const auto value = [&](const QString& text) { run(QStringLiteral(" ") + text, Courier, 10, Black, false); };
            // Captions of equal length and padded values hold the columns in the fixed-width font:
            // 12 characters, a blank and 15, then 14, a blank and 10. The third column is not
            // padded, as it ends the line.
            label(QStringLiteral("Lastname   :"));
            value(Pad(patient.LastName, 15));
            label(QStringLiteral(" Age         :"));
            value(Pad(age, 10));
            label(QStringLiteral(" Admission Number :"));
            value(idNumber + LineBreak);
            label(QStringLiteral("Firstname  :"));
            value(Pad(patient.FirstName, 15));
            label(QStringLiteral(" Sex         :"));
            value(Pad(sex, 10));
            label(QStringLiteral(" Hospital Number  :"));
            value(hospitalNumber + LineBreak);
            label(QStringLiteral("Middlename :"));
            value(Pad(patient.MiddleName, 15));
            label(QStringLiteral(" Civil Status:"));
            value(Pad(patient.CivilStatus.Description, 10));
            label(QStringLiteral(" Room/Ward Number :"));
            value(room + LineBreak);
            label(QStringLiteral("Birthdate  :"));
            value(vb::RTrim(patient.BirthDate.isValid() ? vb::DateText(QDateTime(patient.BirthDate, QTime(0, 0)))
                                                        : QString()) +
                  LineBreak);

            run(QString(57, u'_') + LineBreak, Arial, 14, Black, false);
            run(LineBreak, Arial, 14, Blue, false);

            // The visit: labels blue italic, each value on a line of its own.
            const auto field = [&](const QString& caption, const QString& text) {
                run(caption, Courier, 10, Blue, true);
                run(QStringLiteral("     ") + text + LineBreak, Arial, 8, Black, false);
            };
            // For values that continue the field above, as the second to fifth diagnosis do; an
            // empty one still takes a line.
            const auto more = [&](const QString& text) {
                run(QStringLiteral("     ") + text + LineBreak, Arial, 8, Black, false);
            };
            field(QStringLiteral("Date Admitted        :"), DateOnly(admittedCell));
            field(QStringLiteral("Date Discharged      :"), DateOnly(dischargedCell));
            if (outPatient) {
                const components::OPDHistoryRecord& history = visit.OPDHistory;
                field(QStringLiteral("Attending Physician  :"), visit.Doctor1.CompleteName);
                // An out-patient visit fills in nothing here, but the captions stay, so both kinds
                // of visit show them; Findings is printed for out-patients only.
                field(QStringLiteral("Admitting Doctor     :"), QString());
                field(QStringLiteral("Admitting Diagnosis  :"), QString());
                field(QStringLiteral("Chief Complaints     :"), history.ChiefComplaint);
                field(QStringLiteral("Findings             :"), history.Findings);
                field(QStringLiteral("Final Diagnosis      :"), history.Diagnosis1.Description);
                more(history.Diagnosis2.Description);
                more(history.Diagnosis3.Description);
                more(history.Diagnosis4.Description);
                more(history.Diagnosis5.Description);
            } else {
                field(QStringLiteral("Attending Physician  :"), admission.AttendingDoctor1.CompleteName);
                field(QStringLiteral("Admitting Doctor     :"), admission.AdmittingDoctor.CompleteName);
                field(QStringLiteral("Admitting Diagnosis  :"), admission.History.AdmittingDiagnosis);
                field(QStringLiteral("Chief Complaints     :"), admission.History.ChiefComplaint);
                field(QStringLiteral("Final Diagnosis      :"), admission.History.FinalDiagnosis);
            }
            run(LineBreak, Arial, 14, Blue, true);
        }

        // Medicines.
        db::Connection& connection = core::Conn();
        const std::vector<data::ConfinementMedicine> medicines = data::GetConfinementMedicines(connection, visitNumber);
        if (!medicines.empty()) {
            run(QStringLiteral("Medications :") + LineBreak, Arial, 10, Blue, true);
            // No line break at the end: the one written next, outside the condition, ends this
            // line, or stands as a blank line when there are no medicines. The same padding widths
            // are used again in the rows below.
            run(QStringLiteral("       ") + Pad(QStringLiteral("Rx Date"), 14) + QStringLiteral("   ") +
                    Pad(QStringLiteral("Brand Name"), 45) + QStringLiteral("     ") + Pad(QStringLiteral("Dosage"), 25) +
                    QStringLiteral("     ") + Pad(QStringLiteral("Qty"), 5),
                Courier, 8, Black, false);
        }
        run(LineBreak, Arial, 10, Blue, true);
        for (std::size_t i = 0; i < medicines.size(); ++i) {
            const data::ConfinementMedicine& m = medicines[i];
            // A medicine without a date is left out, but the bar still moves, so it reaches 100 at
            // the last item.
            if (!db::IsNull(m.Transdate))
                run(Pad(vb::CStr(m.Transdate), 14) + QStringLiteral("   ") + Pad(m.DrugName, 45) +
                        QStringLiteral("     ") + Pad(m.Dosage, 25) + QStringLiteral("     ") + Pad(m.Quantity, 5) +
                        QStringLiteral("  ") + LineBreak,
                    Courier, 8, Black, false);
            meter(i + 1, medicines.size());
        }
        run(LineBreak, Arial, 14, Blue, true);

        // The radiology sections.
        const auto section = [&](data::ExamSection kind, const QString& heading, bool lineAfter) {
            // One query and one block for each kind. The heading is written only when there are
            // examinations; the closing line, if asked for, is written in either case.
            const std::vector<data::ConfinementExam> exams = data::GetConfinementExams(connection, visitNumber, kind);
            if (!exams.empty())
                run(heading + LineBreak, Arial, 10, Blue, true);
            for (std::size_t i = 0; i < exams.size(); ++i) {
                const data::ConfinementExam& e = exams[i];
                run(QString(10, u' ') + e.Examination + QStringLiteral(" ") + e.ExamDate + LineBreak, Arial, 8, Blue,
                    false);
                run(e.Interpretation + LineBreak, Arial, 8, Black, false);
                run(LineBreak, Arial, 8, Black, false);
                meter(i + 1, exams.size());
            }
            if (lineAfter)
                run(LineBreak, Arial, 14, Blue, true);
        };
        section(data::ExamSection::Xray, QStringLiteral("Xray Examinations :"), true);
        section(data::ExamSection::Ultrasound, QStringLiteral("Ultrasound Examinations :"), true);
        section(data::ExamSection::CTScan, QStringLiteral("CT-Scan Examinations :"), false);
    } catch (const std::exception& e) {
        // What was written before the failure stays in the box.
        core::ShowErrorBox(e);
    }

    // Runs after a failure too, so the box shows the heading rather than the end of the text.
    box->moveCursor(QTextCursor::Start);
}

} // namespace chart

namespace chart {

std::unique_ptr<ChartPart> MakeClinicalSummaryTab(frmFinal& chart)
{
    return std::make_unique<ClinicalSummaryTab>(chart);
}

} // namespace chart
