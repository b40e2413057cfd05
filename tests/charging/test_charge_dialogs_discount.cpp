// The radiology discount calculator on the demo suite database.

#include "charging/clsComputeDiscount.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

namespace {

class RadiologyDiscount : public ::testing::Test {
protected:
    testsupport::CoreSession session{true};
};

TEST_F(RadiologyDiscount, FollowsThePatientsTypeAndClassification)
{
    db::Connection& c = session.Conn();
    // 000090002B is the senior citizen 00001002's visit; 000090001B (00001001) is a class C social-service case.
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET MSSClassification = 'C' WHERE HospNum = '00001001'"));
    c.Execute(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioDiscountType (HospNum, IdNum, DiscType) "
                             "VALUES ('00001001', '000090001B', 'QF')"));

    charging::clsComputeDiscount discount(c);
    discount.setIdNum(QStringLiteral("000090002B"));
    discount.setRevenueID(QStringLiteral("XR"));
    discount.setItemCode(QStringLiteral("XR001"));
    EXPECT_DOUBLE_EQ(discount.ItemPrice(), 450);
    EXPECT_DOUBLE_EQ(discount.DiscountAmount(), 90);
    EXPECT_DOUBLE_EQ(discount.NetAmount(), 360);
    EXPECT_EQ(discount.DiscountType(), "SM");
    EXPECT_EQ(discount.DiscountName(), "Senior Citizen");

    discount.setWithMarkUp(1);
    EXPECT_DOUBLE_EQ(discount.ItemPrice(), 495) << "the X-ray mark-up of 10 %";

    charging::clsComputeDiscount social(c);
    social.setIdNum(QStringLiteral("000090001B"));
    social.setRevenueID(QStringLiteral("XR"));
    social.setItemCode(QStringLiteral("XR002"));
    EXPECT_DOUBLE_EQ(social.NetAmount(), 450) << "class C: half of 900";
    EXPECT_EQ(social.MSSClassification(), "C");
    EXPECT_EQ(social.DiscountName(), "Med.Social Service Discount");

    // An item the department lacks: no price, and the net amount and discount found before stay.
    social.setItemCode(QStringLiteral("NOPE"));
    EXPECT_DOUBLE_EQ(social.ItemPrice(), 0);
    EXPECT_DOUBLE_EQ(social.NetAmount(), 450);

    // A visit without a discount type has no name.
    charging::clsComputeDiscount none(c);
    none.setIdNum(QStringLiteral("000090003B"));
    EXPECT_EQ(none.DiscountName(), "");
}

} // namespace
