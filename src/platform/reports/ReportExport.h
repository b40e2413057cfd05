#pragma once

// Exports of an evaluated report: an Excel workbook (.xlsx) and a rich-text document (.rtf). The report's texts
// go to rows in their order; detail, caption and total cells go to the column they were printed in; numbers and
// dates stay numbers and dates in the workbook.

#include "platform/reports/ReportContent.h"

#include <QString>

namespace reports {

// Each throws Error when the file cannot be written.
void ExportExcel(const Content& content, const QString& file);
void ExportRtf(const Content& content, const QString& file);

} // namespace reports
