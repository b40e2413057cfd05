// No prompt waits for the user while the program's connection is inside a transaction: the real prompts never
// block then, and the test prompts report the prompt as a fault.

#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

class PromptRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousCheck_ = ui::SetTransactionCheck([this] { return inside_; });
        previousReporter_ = ui::SetRefusalReporter([this](const QString& what) { reported_ << what; });
    }
    void TearDown() override
    {
        ui::SetTransactionCheck(previousCheck_);
        ui::SetRefusalReporter(previousReporter_);
    }

    bool inside_ = false;
    QStringList reported_;
    std::function<bool()> previousCheck_;
    std::function<void(const QString&)> previousReporter_;
};

TEST_F(PromptRefusal, TheTestPromptsReportEveryKindOfPromptInsideATransaction)
{
    ui::ScriptedPrompts prompts;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSample"));
    auto askAll = [&] {
        prompts.Message(QStringLiteral("Saved?"), ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("T"));
        prompts.Input(QStringLiteral("Reason"), QStringLiteral("T"), QString());
        prompts.SaveFileName(QStringLiteral("Export"), QString(), QString());
        prompts.PickColor(Qt::red, QStringLiteral("Colour"));
        prompts.ShowModal(dialog);
    };
    askAll();
    EXPECT_TRUE(reported_.isEmpty());
    inside_ = true;
    askAll();
    ASSERT_EQ(reported_.size(), 5) << reported_.join(u'\n').toStdString();
    EXPECT_TRUE(reported_[0].contains(QLatin1String("Saved?")));
    EXPECT_TRUE(reported_[4].contains(QLatin1String("frmSample")));
    ASSERT_EQ(prompts.Shown().size(), 10u);
    for (std::size_t i = 0; i < prompts.Shown().size(); ++i)
        EXPECT_EQ(prompts.Shown()[i].refused, i >= 5) << i;
}

TEST_F(PromptRefusal, TheRealPromptsNeverWaitInsideATransaction)
{
    inside_ = true;
    // Should a box wait after all, it is closed so that the test fails instead of hanging.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(2000);
    ui::QtPrompts prompts;

    EXPECT_EQ(prompts.Message(QStringLiteral("Discard?"), ui::Buttons::YesNo, ui::Icon::Question, QString()),
              ui::Answer::No);
    EXPECT_EQ(prompts.Input(QStringLiteral("Reason"), QString(), QStringLiteral("typed")), std::nullopt);
    QDialog dialog;
    EXPECT_EQ(prompts.ShowModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    // A box with only OK is shown without waiting for it.
    EXPECT_EQ(prompts.Message(QStringLiteral("Record saved."), ui::Buttons::Ok, ui::Icon::Information, QString()),
              ui::Answer::Ok);
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == "Record saved.")
            shown = box;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isModal());
    shown->close();
    EXPECT_EQ(reported_.size(), 4);
}

} // namespace
