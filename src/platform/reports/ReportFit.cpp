/*
 * Measures report texts in twips and finds those that are cut off or run into each other on the
 * finished pages. All measuring goes through one cached set of font metrics, built from the same
 * font description that FontFor hands out. LayoutFaults takes each page on its own, asks TextFits
 * and InkRect about each text, then compares the inked areas in pairs; Describe turns a fault into
 * a readable line.
 */
#include "platform/reports/ReportFit.h"

#include "platform/reports/ReportPages.h"

#include <QFontMetricsF>

#include <algorithm>
#include <deque>
#include <cmath>

namespace reports {

namespace {

// Two texts closer than this (twips) read as one.
constexpr int kLeastGap = 30;

// Rounds up, but forgives floating-point noise: 120.0000001 stays 120, while 120.2 becomes 121.
int Ceil(double v) { return int(std::ceil(v - 1e-6)); }

} // namespace

QFont FontFor(const Element& e)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // 9 points become 180 pixels. The lower bound is needed because Qt rejects a pixel size of 0
    // or less.
    font.setPixelSize(std::max(1, int(std::lround(e.fontSize * 20)))); // twips: the painter draws in twips
    font.setBold(e.bold);
    font.setItalic(e.italic);
    return font;
}

// Takes the padding off the left and right only. A box too narrow for it, such as 100 wide with
// padding 50, is returned whole rather than with no width.
QRect TextBox(const Element& e)
{
    if (e.padding <= 0 || e.rect.width() <= 2 * e.padding)
        return e.rect;
    return e.rect.adjusted(e.padding, 0, -e.padding, 0);
}

namespace {

// The metrics of an element's font, made once per size and style (a long report measures many thousand cells).
const QFontMetricsF& MetricsFor(const Element& e)
{
    // Size, bold and italic are all that FontFor reads from an element. If it comes to depend on
    // more, this key must too, or elements would share the wrong metrics.
    struct Entry {
        int pixels;
        bool bold, italic;
        QFontMetricsF metrics;
    };
    static thread_local std::deque<Entry> cache; // a deque: the references handed out stay valid
    // Must stay the same formula as in FontFor.
    const int pixels = std::max(1, int(std::lround(e.fontSize * 20)));
    for (const Entry& c : cache)
        if (c.pixels == pixels && c.bold == e.bold && c.italic == e.italic)
            return c.metrics;
    cache.push_back(Entry{pixels, e.bold, e.italic, QFontMetricsF(FontFor(e))});
    return cache.back().metrics;
}

} // namespace

int TextWidth(const Element& e, const QString& text) { return Ceil(MetricsFor(e).horizontalAdvance(text)); }

// Returns -1 when a single word is wider than `width`, since word wrap does not break inside
// words. The rectangle is made very tall so that height never limits the result.
int WrappedHeight(const Element& e, const QString& text, int width)
{
    const QFontMetricsF& metrics = MetricsFor(e);
    const QRectF r = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text);
    if (Ceil(r.width()) > width)
        return -1;
    return Ceil(r.height());
}

int NeededWidth(const Element& e)
{
    int w = 0;
    // Text that can wrap needs only its widest word: "Station Logs" needs the wider of the two.
    // Numbers and dates are measured whole, even with a blank inside.
    if (e.wrap || (e.value.typeId() == QMetaType::QString && e.text.contains(u' '))) {
        for (const QString& word : e.text.split(u' ', Qt::SkipEmptyParts))
            w = std::max(w, TextWidth(e, word));
    } else {
        w = TextWidth(e, e.text);
    }
    return w + 2 * e.padding;
}

bool TextFits(const Element& e)
{
    // Rich text is not measured here and counts as fitting.
    if (e.type != Element::Type::Text || e.text.isEmpty() || !e.rtf.isEmpty())
        return true;
    const QRect box = TextBox(e);
    if (!e.wrap)
        return TextWidth(e, e.text) <= box.width();
    const int h = WrappedHeight(e, e.text, box.width());
    // One twip of height is allowed for rounding.
    return h >= 0 && h <= box.height() + 1;
}

QRect InkRect(const Element& e)
{
    const QRect box = TextBox(e);
    const QFontMetricsF& metrics = MetricsFor(e);
    if (e.wrap) {
        const int flags = (e.align == Align::Right ? Qt::AlignRight : e.align == Align::Center ? Qt::AlignHCenter
                                                                                              : Qt::AlignLeft) |
                          Qt::TextWordWrap | Qt::AlignTop;
        return metrics.boundingRect(QRectF(box), flags, e.text).toAlignedRect().intersected(box);
    }
    // A text that is cut inks no more than its box.
    const int w = std::min(TextWidth(e, e.text), box.width());
    int x = box.left();
    if (e.align == Align::Right)
        x = box.right() + 1 - w;
    else if (e.align == Align::Center)
        x = box.left() + (box.width() - w) / 2;
    // The glyphs above and below the baseline of a line centred in its box.
    const double baseline = box.top() + (box.height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    // Measured from the baseline, so the top is normally negative and adding it moves up.
    const QRectF glyphs = metrics.tightBoundingRect(e.text);
    return QRect(x, int(std::floor(baseline + glyphs.top())), w, std::max(1, Ceil(glyphs.height())));
}

std::vector<LayoutFault> LayoutFaults(const Document& document)
{
    std::vector<LayoutFault> faults;
    for (int p = 0; p < document.PageCount(); ++p) {
        struct Placed {
            const Element* e;
            QRect ink;
        };
        std::vector<Placed> texts;
        for (const Element& e : document.pages[std::size_t(p)].elements) {
            if (e.type != Element::Type::Text || e.text.trimmed().isEmpty())
                continue;
            const QRect ink = e.rtf.isEmpty() ? InkRect(e) : e.rect;
            // A text past the printable width is cut by the paper's edge.
            if (!TextFits(e) || ink.right() > document.pageSize.width() - document.margin)
                faults.push_back(LayoutFault{LayoutFault::Kind::Elided, p, e.text, QString(), e.column,
                                             e.rect.width(), NeededWidth(e)});
            texts.push_back(Placed{&e, ink});
        }
        // Sorted by top, the inner loop below can stop at the first text that starts beneath the
        // current one.
        std::sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) { return a.ink.top() < b.ink.top(); });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each side grows by half the least gap, so neighbours 29 twips apart are reported and
            // those 30 apart are not.
            const QRect a = texts[i].ink.adjusted(-kLeastGap / 2, 0, kLeastGap / 2, 0);
            for (std::size_t j = i + 1; j < texts.size() && texts[j].ink.top() <= texts[i].ink.bottom(); ++j) {
                const QRect b = texts[j].ink.adjusted(-kLeastGap / 2, 0, kLeastGap / 2, 0);
                if (a.intersects(b))
                    faults.push_back(
                        LayoutFault{LayoutFault::Kind::Overlap, p, texts[i].e->text, texts[j].e->text});
            }
        }
    }
    return faults;
}

// Pages and columns count from 0 inside and from 1 in the message.
QString Describe(const LayoutFault& fault)
{
    if (fault.kind == LayoutFault::Kind::Elided)
        return QStringLiteral("page %1: \"%2\" is cut (column %3 needs %4 of %5 twips)")
            .arg(fault.page + 1)
            .arg(fault.text)
            .arg(fault.column + 1)
            .arg(fault.needed)
            .arg(fault.width);
    return QStringLiteral("page %1: \"%2\" runs into \"%3\"").arg(fault.page + 1).arg(fault.text, fault.other);
}

} // namespace reports
