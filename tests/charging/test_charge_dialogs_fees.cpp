// The doctor's fee picker as the entry grid opens it by name.

#include "ChargeDialogsFixture.h"

namespace {

using namespace chargedialogs;

TEST_F(ChargeDialogs, TheFeePickerListsOnlyTheDoctorsActiveFeesByDescriptionAndHandsBackThePick)
{
    QStringList listed;
    QString title;
    prompts.OnModal([&](QDialog& d) {
        auto* list = Find<ui::FlexGrid>(d, "mshFlexDoctorsFee");
        for (int r = 1; r < list->Rows(); ++r)
            listed << list->TextMatrix(r, 1) + QLatin1Char('=') + list->TextMatrix(r, 2);
        title = Find<QLabel>(d, "lblTitle")->text();
        list->setRow(2);
        Press(list, Qt::Key_Return, QStringLiteral("\r"));
    });
    core::ShowWindow(frmDoctorsFee, {{core::keys::DoctorCode, QStringLiteral(" 1001 ")},
                                     {core::keys::DoctorName, QStringLiteral("REYES, JOSE")}});
    EXPECT_EQ(listed, (QStringList{"ADMISSION FEE=1000.00", "ER CONSULTATION=800.00", "MINOR PROCEDURE=1500.00"}))
        << "the free follow-up is never offered";
    EXPECT_EQ(title, "List of Professional Fees of REYES, JOSE");
    EXPECT_DOUBLE_EQ(core::SelectedDoctorFee, 800);

    // Another doctor with only an inactive fee: an empty list, and leaving it hands back no fee, not the last one.
    prompts.OnModal([&](QDialog& d) {
        auto* list = Find<ui::FlexGrid>(d, "mshFlexDoctorsFee");
        EXPECT_FALSE(list->isEnabled());
        EXPECT_TRUE(list->TextMatrix(1, 1).isEmpty());
        d.reject();
    });
    core::ShowWindow(frmDoctorsFee, {{core::keys::DoctorCode, QStringLiteral("1002")},
                                     {core::keys::DoctorName, QStringLiteral("CRUZ, ANA")}});
    EXPECT_DOUBLE_EQ(core::SelectedDoctorFee, 0);
}

} // namespace
