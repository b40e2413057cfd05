/*
 * Turns a department and a typed exam code into catalogue data, and a finished grid row into a
 * basket row. LookUpKind chooses the catalogue, and LookUpExam both searches with that kind and
 * reads the result by it. The rate class and the largest quantity come from the core request
 * checks.
 */
#include "exams/RequestGridData.h"

#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "core/modRequestChecks.h"

namespace exams::requestgrid {

using components::clsCodeSearch;

int LookUpKind(const QString& department)
{
    // Spaces around the code are ignored but case counts: " LB " is laboratory, while "lb" falls
    // through to the other revenue items.
    const QString dept = department.trimmed();
    if (dept == QLatin1String("LB"))
        return clsCodeSearch::LabExamKind;
    if (dept == QLatin1String("XR"))
        return clsCodeSearch::XrayExamKind;
    if (dept == QLatin1String("US"))
        return clsCodeSearch::UltrasoundKind;
    return clsCodeSearch::OtherRevenueKind;
}

std::optional<ExamFound> LookUpExam(clsCodeSearch& search, const QString& department, const QString& typed)
{
    const int kind = LookUpKind(department);
    // The other revenue kind serves many departments, so the search needs the section before it
    // runs.
    if (kind == clsCodeSearch::OtherRevenueKind)
        search.setOtherSectionID(department.trimmed());
    if (!search.SearchListing(typed.trimmed(), kind))
        return std::nullopt;
    ExamFound found;
    // Each kind leaves its result in a different record of the search object, so this switch must
    // follow the kind that was searched. Only the laboratory record carries a section.
    switch (kind) {
    case clsCodeSearch::LabExamKind: {
        const components::LabExamEntry& r = search.LabExamRecord();
        found = {r.ResultCode, r.LabExam, r.LabSectionID, r};
        break;
    }
    case clsCodeSearch::XrayExamKind: {
        const components::XrayExamEntry& r = search.xrayexamrecord();
        found = {r.ResultCode, r.XrayExam, {}, r};
        break;
    }
    case clsCodeSearch::UltrasoundKind: {
        const components::UltrasoundEntry& r = search.UltrasoundRecord();
        found = {r.ResultCode, r.UltraExam, {}, r};
        break;
    }
    default: {
        const components::OtherRevenueEntry& r = search.OtherRevenueRecord();
        found = {r.ResultCode, r.OtherRevenue, {}, r};
        break;
    }
    }
    return found;
}

QString RequestRateClass(const QString& idNum, const QString& patientKind, const QString& room)
{
    QString rateClass = core::GetRequestRateClass(idNum, patientKind, room);
    // Later rules override earlier ones: an HMO patient with both settings on gets "H", not "I".
    // The HMO look-up runs only when its parameter is on.
    if (core::NurseERRateI)
        rateClass = QStringLiteral("I");
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(idNum))
        rateClass = QStringLiteral("H");
    return rateClass;
}

std::optional<double> MaxQty(const QString& department, const QString& examCode)
{
    const QString dept = department.trimmed();
    if (dept == QLatin1String("LB"))
        return core::GetLabExamMaxQty(examCode);
    if (dept == QLatin1String("XR"))
        return core::GetXrayExamMaxQty(examCode);
    if (dept == QLatin1String("US"))
        return core::GetUltraExamMaxQty(examCode);
    return std::nullopt;
}

core::basket::Row BasketRow(const QString& department, const GridRow& row)
{
    namespace b = core::basket;
    // Cells are matched by column name, so the grid and the basket may order their columns
    // differently. The row number is not carried over.
    b::Row out{};
    out[b::Dept] = department;
    out[b::Code] = row[Code];
    out[b::Description] = row[Description];
    out[b::Qty] = row[Qty];
    out[b::Amount] = row[Amount];
    out[b::Section] = row[Section];
    out[b::Stat] = row[Stat];
    out[b::Remarks] = row[Remarks];
    out[b::Specimen] = row[Specimen];
    out[b::Transplant] = row[Transplant];
    out[b::Dialysis] = row[Dialysis];
    out[b::AMPickUp] = row[AMPickUp];
    out[b::Portable] = row[Portable];
    out[b::Reason] = row[Reason];
    out[b::Extra] = row[Extra];
    out[b::IncludePrevSample] = row[IncludePrevSample];
    return out;
}

} // namespace exams::requestgrid
