/*
 * Turns the laboratory rows a save recorded into print-buffer entries and then into one printed
 * form. The constructor hands both entry points to the chart's procs, so other parts reach them
 * there. BuildLabRequestForm runs FillAndPrint, which reads the rows, writes the buffer and ends
 * in PrintLabRequestForm, and after that looks at the site's print confirmation. The inputs are
 * the chart's text boxes and the program state in core, so both must still hold the save's values
 * when this runs.
 */
#include "chart/LabRequestForm.h"

#include "chart/ChartData.h"
#include "chart/ChartHeader.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modLabRequestForm.h"
#include "core/modPatientLookups.h"
#include "core/modRequestValues.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include <QLineEdit>

namespace chart {

LabRequestForm::LabRequestForm(frmFinal& chart) : ChartPart(chart)
{
    chart.procs.BuildLabRequestForm = [this] { BuildLabRequestForm(); };
    chart.procs.PrintLabRequestForm = [this](const QString& priority, const QString& section) {
        PrintLabRequestForm(priority, section);
    };
}

QString LabRequestForm::PrintGroup() const
{
    return chart.txtId->text() + core::ValidatedUserID + vb::CStr(QVariant(core::ServerNow));
}

void LabRequestForm::BuildLabRequestForm()
{
    // The two steps are guarded apart: an error while filling or printing is dealt with here and
    // does not keep the confirmation below from being reached.
    core::Guarded([this] { FillAndPrint(); });

    if (!core::AtSite(u"BALQ"))
        return;
    core::Guarded([] {
        if (data::HasLabStatRequests(core::Conn(), core::ValidatedUserID))
            core::ShowWindow(core::windows::frmPrintRequestForm);
    });
}

bool LabRequestForm::FillAndPrint()
{
    db::Connection& c = core::Conn();
    core::labform::SetTransplantDialysisTexts(core::PatientTransplantFlag, core::PatientDialysisFlag);

    const std::vector<data::LabStatRequestRow> rows =
        data::LabStatRequests(c, chart.txtId->text(), core::ValidatedUserID, core::LabReferenceNum);
    // Leaving before CleanUp keeps the buffer untouched when there is nothing to print, and it
    // also makes rows.back() valid further down.
    if (rows.empty())
        return false;

    // This has to come before the first Append; run later, it would act on the entries this form
    // has just added.
    core::labform::CleanUp(c, core::ValidatedUserID);
    const ChartHeader* header = chart.Part<ChartHeader>();
    const QString account = header ? header->ChartAccountNumber().trimmed() : QString();
    const QString requestDate = core::labform::RequestDateText(core::ServerNow);
    // Taken once before the loop, so that every request of this form carries the same group text.
    const QString printGroup = PrintGroup();
    const bool stampGroups = core::AppParams.ShowReprintLab();
    for (const data::LabStatRequestRow& row : rows) {
        core::labform::BufferEntry entry;
        entry.ExamID = row.ExamID;
        entry.SpecimenID = row.SpecimenID;
        entry.OwnerID = core::ValidatedUserID;
        entry.SectionID = row.SectionID;
        entry.NurseID = core::ValidatedUserID;
        entry.Stat = row.Stat;
        entry.AccountNumber = account;
        entry.RequestNum = row.RequestNum;
        entry.DoctorCode = core::RequestingDoctorCode;
        entry.RequestDate = requestDate;
        entry.UserID = core::ValidatedUserID;
        core::labform::Append(c, entry);
        if (stampGroups)
            data::SetLabPrintGroup(c, row.RequestNum, printGroup);
    }

    PrintLabRequestForm(rows.back().Stat, rows.back().SectionID);
    return true;
}

void LabRequestForm::PrintLabRequestForm(const QString& priority, const QString& section)
{
    // Not guarded here: a report error passes to the caller, which inside BuildLabRequestForm is
    // the guard around FillAndPrint.
    core::labform::FormParameters p = core::labform::BaseParameters();
    const bool inPatient = chart.InPatientList();
    p.HospNum = chart.txtPno->text();
    p.IdNum = chart.txtId->text();
    p.PatientName = chart.txtPatient->text();
    p.Age = chart.txtAge->text();
    p.Sex = chart.txtSex->text();
    p.Room = chart.txtRoom->text();
    if (inPatient) {
        // Without a header part, an in-patient's accommodation stays as BaseParameters gave it.
        if (ChartHeader* header = chart.Part<ChartHeader>())
            p.Accommodation = header->Patient().Admission.Room.Accomodation.Description;
    } else {
        p.Accommodation = QStringLiteral("OPD/HEMODIALYSIS");
    }
    p.ReferenceNum = core::LabReferenceNum;
    p.Priority = core::labform::PriorityText(priority);
    p.RequestingDoctorName = core::RequestingDoctorName;
    p.PatientKind = inPatient ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient");
    p.UserID = core::ValidatedUserID;
    p.Section = section;
    // The 19 is the number of values the report takes; it has to change together with the report's
    // parameters.
    core::labform::PrintForm(core::labform::RequestFormReport, p, 19, core::labform::RequestFormCaption,
                             core::AppParams.AutoPrintLabRequest(), false);
}

std::unique_ptr<ChartPart> MakeLabRequestForm(frmFinal& chart) { return std::make_unique<LabRequestForm>(chart); }

} // namespace chart
