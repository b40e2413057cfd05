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

enum class ExportFormat { Excel, RichText };

// The save dialog's filter for a format ("Microsoft Excel Workbook (*.xlsx)") and the file's extension (".xlsx").
QString ExportFilter(ExportFormat format);
QString ExportSuffix(ExportFormat format);

// The save dialog of an export, through the prompt service: its title names the report ("Export Station Logs"),
// it proposes the last file chosen (with the format's extension) or the report's name in the user's documents
// folder, and a name chosen without the format's extension gets it. Empty when the user cancels.
QString ChooseExportFile(const QString& reportName, ExportFormat format, const QString& lastFile);

} // namespace reports
