/*
 * Lays rich text out in twips, so that it is measured and drawn in the same units as the rest of a
 * page. RtfHeight builds the same document that PaintPage draws, so for equal arguments the height
 * matches the drawing.
 */
#include "platform/reports/RtfField.h"

#include "platform/ui/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <vector>

namespace reports {

bool IsRtfFormat(const QString& format) { return format.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0; }

std::unique_ptr<QTextDocument> RtfPageDocument(const QString& rtf, double fontSize, int width)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // One pixel stands for one twip here, so 10 points become 200. The floor of 1 is there because
    // a font's pixel size must be positive.
    font.setPixelSize(std::max(1, int(std::lround(fontSize * 20))));
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    ui::RtfToDocument(rtf, *document);

    // Point sizes of the text become sizes in twips (20 to the point).
    struct Sized {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Gathered first and applied afterwards, because changing formats during the walk could
    // disturb the fragments being iterated.
    std::vector<Sized> sized;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // Text without a point size of its own keeps the default font, already in twips.
            if (!format.hasProperty(QTextFormat::FontPointSize))
                continue;
            const double points = format.fontPointSize();
            format.clearProperty(QTextFormat::FontPointSize);
            format.setProperty(QTextFormat::FontPixelSize, std::max(1, int(std::lround(points * 20))));
            sized.push_back({fragment.position(), fragment.length(), format});
        }
    QTextCursor cursor(document.get());
    for (const Sized& s : sized) {
        cursor.setPosition(s.position);
        cursor.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
        // Changing a format moves no characters, so the remaining positions stay valid.
        cursor.setCharFormat(s.format);
    }
    document->setTextWidth(std::max(1, width));
    return document;
}

int RtfHeight(const QString& rtf, double fontSize, int width)
{
    // Rounded up so that a fraction of a twip is not lost from the last line: 480.2 gives 481.
    return int(std::ceil(RtfPageDocument(rtf, fontSize, width)->size().height()));
}

} // namespace reports
