// Identity boxes: read from their start, never narrower than a value of fixed length, at any font size.

#include "platform/ui/IdentityBox.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(IdentityBox, ShowsItsValueFromTheStartAndKeepsItsWidthAtALargerFont)
{
    QLineEdit box;
    box.setReadOnly(true);
    ui::IdentityBox(&box, 10);
    box.resize(box.minimumWidth(), box.sizeHint().height());
    box.show();

    // A value of exactly the width it was kept for: wholly readable.
    box.setText(QStringLiteral("000090002B"));
    EXPECT_EQ(box.cursorPosition(), 0);
    const QFontMetrics metrics(box.font());
    EXPECT_GE(box.minimumWidth(), metrics.horizontalAdvance(QStringLiteral("000090002B")) + 4);

    // A text longer than the box is read from its start (the cursor, and so the view, stay at 0).
    box.setText(QStringLiteral("DELA CRUZ-SANTOS, MARIA CONCEPCION ESPERANZA"));
    EXPECT_EQ(box.cursorPosition(), 0);

    // A larger font (a larger scale) widens the box again.
    const int before = box.minimumWidth();
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    box.setFont(larger);
    EXPECT_GT(box.minimumWidth(), before);
    EXPECT_GE(box.minimumWidth(), QFontMetrics(larger).horizontalAdvance(QStringLiteral("000090002B")));
}

} // namespace
