// The box whose check runs when the focus leaves it: a refusal keeps the focus, and the click that tried to leave
// presses no button; the check leaves exempt controls and other windows alone.

#include "platform/ui/ValidateOnLeave.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A click as the window system delivers it: the focus goes to the control first, then the button events.
void Click(QWidget* widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    const QPoint at = widget->rect().center();
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ValidateOnLeaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dialog);
        code = new QLineEdit(&dialog);
        name = new QLineEdit(&dialog);
        lookUp = new QPushButton(QStringLiteral("..."), &dialog);
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{code, name, lookUp, ok})
            layout->addWidget(w);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        validator = ui::ValidateOnLeave::On(code, [this] {
            ++checks;
            return code->text() == QLatin1String("1001");
        });
        validator->Exempt(lookUp);
        dialog.show();
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        code->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), code);
    }

    QDialog dialog;
    QLineEdit* code = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* lookUp = nullptr;
    QPushButton* ok = nullptr;
    ui::ValidateOnLeave* validator = nullptr;
    int checks = 0;
    int okClicks = 0;
};

TEST_F(ValidateOnLeaveTest, ARefusalKeepsTheFocusAndTheClickPressesNothing)
{
    code->setText(QStringLiteral("9999"));
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), code);

    Click(ok);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(okClicks, 0) << "the click that tried to leave the box pressed nothing";

    // Once the box passes, the focus goes, and a later click on the button is a click.
    code->setText(QStringLiteral("1001"));
    Click(ok);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(validator->Validate());
}

TEST_F(ValidateOnLeaveTest, AnExemptControlAnotherWindowAndTheBoxItselfRunNoCheck)
{
    code->setText(QStringLiteral("9999"));
    lookUp->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), lookUp);
    EXPECT_EQ(checks, 0);

    // Back in the box, a message box or another window taking the focus runs no check either.
    code->setFocus();
    QDialog other;
    auto* box = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(validator->Validate());
}

} // namespace
