#pragma once

// What a report turns into once its queries have run: bands of placed elements (texts, pictures, rules), in twips,
// before they are cut into pages. The pages, the Excel and the rich-text exports are all made from it.

#include "platform/reports/ReportDefinition.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace reports {

struct Element {
    enum class Type { Text, Picture, Rule };
    Type type = Type::Text;
    QRect rect; // twips, relative to the band (in a page: to the page's top-left corner)
    QString text;
    QVariant value; // the field's value behind a detail or total cell (invalid for other texts)
    QString format; // the Basic format the value was printed with
    Align align = Align::Left;
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    bool wrap = false;
    QString rtf; // a field of the "rtf" format: the rich text the page draws formatted (text holds its plain text)
    QImage image;
    int column = -1; // the column of a caption, detail or total cell
    int padding = 0; // twips kept free on either side of the text (a column's cell)
};

enum class BandKind { ReportHeader, PageHeader, Captions, GroupHeader, Detail, GroupFooter, Totals, ReportFooter, PageFooter };

struct Band {
    BandKind kind = BandKind::Detail;
    int height = 0;
    std::vector<Element> elements;
    int depth = 0;      // 0 for the report itself, 1 for its subreports
    int level = 0;      // the group level of a group header or footer
    QString groupValue; // a group header's value, for the group tree
};

struct Content {
    QString title;
    QSize pageSize;    // twips
    int margin = 720;  // twips, on every side
    std::optional<Band> pageHeader;
    std::optional<Band> captions; // the column captions, repeated under the page header of every page
    std::optional<Band> pageFooter;
    std::vector<Band> body;
    int PrintableWidth() const { return pageSize.width() - 2 * margin; }
};

} // namespace reports
