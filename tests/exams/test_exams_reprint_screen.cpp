// The laboratory request-form windows on a 1366 x 768 screen at 150 %: each fits the screen with its buttons shown.

#include "core/OrderBasket.h"
#include "exams/frmPrintRequestForm.h"
#include "exams/frmReprintLabForm.h"
#include "exams/frmReprintLabFormBALQ.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Shows the window and lets pending events run before measuring, so the layout has settled. The
// outer frame, title bar included, must lie inside the screen area left free by the desktop. Each
// control is mapped to window coordinates first, since its own position is relative to its direct
// parent.
void ExpectFits(QWidget& window, std::initializer_list<QWidget*> controls)
{
    window.show();
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.objectName().toStdString() << " " << window.frameGeometry().width() << "x"
        << window.frameGeometry().height();
    for (QWidget* control : controls) {
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(shown)) << control->objectName().toStdString();
    }
}

TEST(LabFormWindowsScreenFit, EachWindowFitsTheSmallScreenWithItsButtons)
{
    // A true result ends the test here, before a session or a window is made. The filter has to
    // keep matching the suite name above.
    if (testsupport::RanOnSmallScreen("LabFormWindowsScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    core::ChartRequestEntry entry;
    entry.HeaderText = [](const QString& name) {
        return name == QLatin1String("txtId") ? QStringLiteral("000090001B") : QString();
    };
    // Set before the first form loads, so that the forms find an open chart.
    core::SetChartRequestEntry(&entry);

    exams::frmReprintLabForm reprint;
    reprint.SetIDNum = QStringLiteral("000090001B");
    reprint.Form_Load();
    ExpectFits(reprint, {reprint.cmdOption[0], reprint.cmdOption[1]});

    exams::frmReprintLabFormBALQ posted;
    ASSERT_TRUE(posted.Form_Load());
    ExpectFits(posted, {posted.cmdOption[0], posted.cmdOption[1]});

    exams::frmPrintRequestForm confirmation;
    ExpectFits(confirmation, {confirmation.cmdOption[0], confirmation.cmdOption[1], static_cast<QWidget*>(confirmation.lblMessage[3])});

    // The entry is a local variable and was handed over by address, so the pointer is withdrawn
    // before the variable goes out of scope.
    core::SetChartRequestEntry(nullptr);
}

} // namespace
