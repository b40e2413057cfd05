#pragma once

#include "platform/reports/ReportContent.h"
#include "platform/reports/ReportDefinition.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

// The sections a picture can be placed in, numbered as the report's sections are.
enum class SectionId { ReportHeader = 1, PageHeader = 2, ReportFooter = 3, PageFooter = 4 };

class Document;

// An opened report: its definition, the report-level texts, the parameter fields' current values, the connection
// its query reads through, pictures placed at run time, and its subreports (opened with it).
class Report {
public:
    // Opens the definition file at `file` (an existing path; see ResolveReportPath) and the files of its
    // subreports, which lie beside it. Throws Error.
    static std::unique_ptr<Report> Open(const QString& file);
    explicit Report(Definition definition);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const Definition& GetDefinition() const { return def_; }
    QString Title() const { return def_.title; }
    QString File() const { return def_.file; }

    // Report-level texts, from 0. Throws Error for an index the report does not have.
    int TextCount() const { return int(texts_.size()); }
    QString Text(int index) const;
    void SetText(int index, const QString& text);

    // Parameter fields in the definition's order, from 0. A value the field's type does not accept is an Error.
    int ParameterCount() const { return int(def_.parameters.size()); }
    QString ParameterName(int index) const;
    void SetParameterValue(int index, const QVariant& value);
    // Element i to field i, as far as both go: extra values are ignored, fields beyond the values keep theirs.
    void SetParameterValues(const QList<QVariant>& values);
    // The current value; nullopt when the field has none (its default then applies, or Null).
    std::optional<QVariant> ParameterValue(int index) const;
    // The value the report runs with: the current value, else the field's default, else Null. Throws Error for a
    // default the field does not accept.
    QVariant EffectiveParameterValue(int index) const;

    // The connection the report's query reads through: the program's own, never credentials of the report's.
    void SetConnection(db::Connection* connection) { connection_ = connection; }
    db::Connection* GetConnection() const { return connection_; }

    // Rows the report shows instead of its query's (a layout check with sample values); `columns` names their
    // fields. Clear with ClearRows.
    void SetRows(const QStringList& columns, std::vector<std::vector<QVariant>> rows);
    void ClearRows() { fixed_.reset(); }

    // Subreports by name, in any letter case. Throws Error for a name the report does not have.
    QStringList SubreportNames() const;
    Report& Subreport(const QString& name);

    // Sections and pictures. AddPicture loads the file now and throws Error when it cannot be read; the second
    // form places a picture the caller has already loaded from `file`.
    Section& SectionAt(SectionId id);
    const Section& SectionAt(SectionId id) const;
    void AddPicture(SectionId id, const QString& file, int left, int top, int width, int height);
    void AddPicture(SectionId id, const QString& file, const QImage& image, int left, int top, int width, int height);

    // Runs the queries (the report's and its subreports') and lays the report out in bands. Throws Error.
    Content Evaluate() const;
    // Evaluate, then cut into pages.
    Document Render() const;

    // Output. Each throws Error on failure.
    void PrintToPdf(const QString& file) const;
    void PrintToDefaultPrinter() const;
    void ExportToExcel(const QString& file) const;
    void ExportToRtf(const QString& file) const;

    // The rows the report shows: its query's (run now, with the parameters' values), or those set with SetRows.
    // `columns` receives their field names. Throws Error.
    std::vector<std::vector<QVariant>> Rows(QStringList& columns) const;

private:
    struct Sub {
        SubreportRef ref;
        std::unique_ptr<Report> report;
    };
    void AppendBands(Content& content, int depth, int width) const;

    Definition def_;
    QStringList texts_;
    std::vector<std::optional<QVariant>> values_;
    db::Connection* connection_ = nullptr;
    std::vector<Sub> subreports_;
    struct FixedRows {
        QStringList columns;
        std::vector<std::vector<QVariant>> rows;
    };
    std::optional<FixedRows> fixed_;
    std::vector<QImage> pictures_[4]; // loaded pictures of the four sections, in the order of their PictureItems
};

// The size of a picture in hundredths of a millimetre, from its pixels and its resolution (96 dots per inch when
// the file states none).
QSize PictureSizeHiMetric(const QImage& image);

} // namespace reports
