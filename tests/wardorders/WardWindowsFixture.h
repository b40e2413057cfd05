#pragma once

// The fixture of the ward-order dialog tests (request form reprint, diet change, hemodialysis notification): the
// chart's fixture on the demo database with the ward-order windows and the code look-up registered, the chart's
// header without a chart when a test needs no chart, the sign-in and key helpers.

#include "../chart/ChartFixture.h"

#include "core/OrderBasket.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/components/clsCodeSearch.h"
#include "support/TestHelpers.h"
#include "wardorders/WardOrdersState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <functional>

namespace testsupport {

class WardWindowTest : public ChartTest {
protected:
    WardWindowTest() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        wardorders::RegisterWindows();
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
    }
    void TearDown() override
    {
        if (headerSet_)
            core::SetChartRequestEntry(nullptr);
        core::CodeSearch.reset();
        for (const QString& name : {core::windows::frmRequestReprint, core::windows::frmPostDiet,
                                    core::windows::frmNotificationforHemodialysis})
            core::UnregisterWindow(name);
        ChartTest::TearDown();
    }

    // The open chart's header boxes as the windows read them, for a test without a chart.
    void ChartOf(const QMap<QString, QString>& boxes)
    {
        header_ = boxes;
        entry_.HeaderText = [this](const QString& name) { return header_.value(name); };
        core::SetChartRequestEntry(&entry_);
        headerSet_ = true;
    }

    // The next user-validation dialog: that user signs in (an empty user gives up).
    void QueueSignIn(const QString& user = QStringLiteral("NURSE1"), const QString& password = QStringLiteral("nurse"))
    {
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }

    // Shows a window by name; the handler works in it while it is up.
    template <class Window>
    void Show(const QString& name, const core::WindowValues& values, std::function<void(Window&)> handler)
    {
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<Window&>(d)); });
        core::ShowWindow(name, values);
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Text(0);
    }
    // A refusing trigger: every insert into (or update of) that table of that database fails.
    void Refuse(const char* database, const char* table, const char* what = "INSERT")
    {
        const QString schema = session_.Conn().SchemaName(QString::fromLatin1(database));
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER %1.refuse_%2 BEFORE %3 ON %2 BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                                          .arg(schema, QString::fromLatin1(table), QString::fromLatin1(what)));
    }

    static void Press(QWidget* widget, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    // Types the text key by key.
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            Press(widget, c.toUpper().unicode(), QString(c));
    }
    static void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }

private:
    QMap<QString, QString> header_;
    core::ChartRequestEntry entry_;
    bool headerSet_ = false;
};

} // namespace testsupport

#include "platform/ui/Window.h"
#include "support/SmallScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace testsupport {

// The window lies within the screen's available area, and every control given has a usable size and is either
// on the visible part of the window or inside the scroll area the window was fitted into.
inline void ExpectFitsTheScreen(QWidget* window, std::initializer_list<QWidget*> controls)
{
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* top = window->window();
    EXPECT_TRUE(area.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())))
        << top->width() << "x" << top->height() << " in " << area.width() << "x" << area.height();
    QScrollArea* scroll = ui::FittedScrollArea(top);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_GE(control->width(), 20);
        EXPECT_GE(control->height(), 15);
        const QRect shownAt(control->mapTo(top, QPoint(0, 0)), control->size());
        EXPECT_TRUE(top->rect().intersects(shownAt) || (scroll && scroll->widget()->isAncestorOf(control)));
    }
}

} // namespace testsupport
