#pragma once

// A report definition: a small JSON file in the Reports folder that states the report's title, its ordered
// parameter fields, its query and its layout. All positions and sizes are in twips (1440 to the inch), measured
// from the top-left corner of the printable area (inside the page margins) or of the section.
//
//   {
//     "title": "Station Logs",
//     "landscape": false, "margin": 720, "fontSize": 9,
//     "texts": ["", ""],                       report-level texts: the first two take the hospital name and address
//     "parameters": [{"name": "DateFrom", "type": "date"}, ...],    type: text | number | date | boolean;
//                                              optional "default"
//     "query": "SELECT ... WHERE Transdate >= ? AND ...",           T-SQL with '?' placeholders
//     "queryParameters": ["DateFrom", "DateTo"],                    the parameter bound to each '?' in order;
//                                              when absent, the parameters in their own order
//     "reportHeader": {section}, "pageHeader": {section}, "reportFooter": {section}, "pageFooter": {section},
//     "columns": [{"field": "Idnum", "caption": "Visit No.", "width": 1400, "align": "left", "format": ""}],
//     "groups": [{"field": "UserID", "header": "User: {UserID}", "footer": "Entries", "totals": [{total}]}],
//     "totals": [{"field": "Amount", "function": "sum", "format": "#,##0.00"}],      report totals
//     "totalsLabel": "Grand Total",
//     "subreports": [{"name": "Sub", "file": "Sub.rpt", "section": "reportFooter"}]
//   }
//
// A section: {"height": 600, "items": [{"text": "{@0}", "left": 0, "top": 0, "width": 0, "height": 0,
//   "align": "center", "fontSize": 14, "bold": true, "italic": false, "format": ""}],
//   "pictures": [{"file": "logo.png", "left": 0, "top": 0, "width": 1440, "height": 720}]}
// A width of 0 reaches the right margin; a height of 0 is one line.
//
// Texts are templates: {Field} a field of the query's current row, {?Param} or {?Param:format} a parameter's value,
// {@0} / {@1} a report-level text, {Title}, {PrintDate}, {PageNumber}, {PageCount}; "{{" and "}}" are braces.
// A total: {"field": "Amount", "function": "sum|count|average|minimum|maximum", "label": "", "format": ""}.

#include "platform/reports/ReportError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace reports {

enum class Align { Left, Center, Right };

struct TextItem {
    QString text;
    int left = 0;
    int top = 0;
    int width = 0;  // 0: to the right margin
    int height = 0; // 0: one line of the item's font
    Align align = Align::Left;
    double fontSize = 0; // 0: the report's font size
    bool bold = false;
    bool italic = false;
    QString format; // a Basic format applied to a template that is a single field or parameter
};

struct PictureItem {
    QString file; // the picture file (a definition's own picture: relative to the definition's folder)
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Section {
    int height = 0; // the least height; the section grows to hold its items
    std::vector<TextItem> items;
    std::vector<PictureItem> pictures;
    bool IsEmpty() const { return height == 0 && items.empty() && pictures.empty(); }
};

struct Column {
    QString field;
    QString caption;
    int width = 1440;
    Align align = Align::Left;
    QString format;
};

struct Total {
    enum class Function { Sum, Count, Average, Minimum, Maximum };
    QString field;
    Function function = Function::Sum;
    QString label;
    QString format;
};

struct Group {
    QString field;
    QString header; // template, evaluated on the group's first row
    QString footer; // template, evaluated on the group's last row
    std::vector<Total> totals;
};

struct ParameterField {
    enum class Type { Text, Number, Date, Boolean };
    QString name;
    Type type = Type::Text;
    QVariant defaultValue; // invalid: none
};

enum class Placement { ReportHeader, ReportFooter };

struct SubreportRef {
    QString name;
    QString file;
    Placement placement = Placement::ReportFooter;
};

struct Definition {
    QString file; // where it was read from
    QString title;
    bool landscape = false;
    int margin = 720;
    double fontSize = 9;
    QStringList texts;
    std::vector<ParameterField> parameters;
    QString query;
    std::vector<int> queryBindings; // parameter index for each '?' of the query
    Section reportHeader;
    Section pageHeader;
    Section reportFooter;
    Section pageFooter;
    std::vector<Column> columns;
    std::vector<Group> groups;
    std::vector<Total> totals;
    QString totalsLabel;
    std::vector<SubreportRef> subreports;

    // Reads a definition; `file` names it in error descriptions. Throws Error.
    static Definition Parse(const QByteArray& json, const QString& file);
    static Definition Load(const QString& file);
};

// Finds the file the program names, whatever the letter case of its folders and file name and whichever slash it
// was written with ("<program>\REPORTS\x.rpt", "<program>/Reports/X.RPT"). A path that does not lead to a file is
// looked for by its last components ("Reports\x.rpt", then "x.rpt") under each of the search folders; a relative
// path is never taken from the working directory. Returns the existing file's path, or an empty text.
QString ResolveReportPath(const QString& path, const QStringList& searchFolders);

// One name inside a folder, in any letter case (an exact match first). Empty when there is none.
QString FindInFolder(const QString& folder, const QString& name);

} // namespace reports
