#include "chart/ChartData.h"

#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Recordset.h"

namespace chart::data {

std::vector<QStringList> LabResults(db::Connection& c, const QString& idNum)
{
    // The program's result library when the main window made one; the library keeps no state of its own.
    static const components::clsResults standalone;
    const components::clsResults& library = core::NurseResults ? *core::NurseResults : standalone;
    db::Recordset rs = library.GetResults(c, idNum, QStringLiteral("4"));
    static const char* const fields[] = {"RequestNum", "Resultdate", "LabExamID", "LabExam", "SectionName",
                                         "Reference"};
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(std::max(0, rs.RecordCount())));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        row.reserve(6);
        for (const char* field : fields)
            row << rs.Text(QString::fromLatin1(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace chart::data
