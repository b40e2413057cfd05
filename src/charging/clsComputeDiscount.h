#pragma once

// The radiology discount of one visit and one item: the patient's discount type and its name, the patient's medical
// social service classification, and the item's price, discount and net amount as the radiology database works
// them out. It only reads; a database error reaches the caller.
//
//   clsComputeDiscount discount(connection);
//   discount.setIdNum("000090002B"); discount.setRevenueID("XR"); discount.setItemCode("XR001");
//   const double net = discount.NetAmount();

#include <QString>

namespace db {
class Connection;
}

namespace charging {

class clsComputeDiscount {
public:
    explicit clsComputeDiscount(db::Connection& connection) : connection_(connection) {}

    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    void setRevenueID(const QString& revenueId) { revenueId_ = revenueId; }
    void setItemCode(const QString& itemCode) { itemCode_ = itemCode; }
    void setWithMarkUp(int withMarkUp) { withMarkUp_ = withMarkUp; }

    // Found by the last getDiscountType / getMSSClassification (a read without a row keeps the earlier one).
    QString DiscountType() const { return discountType_; }
    QString MSSClassification() const { return mssClassification_; }

    void getDiscountType();
    void getMSSClassification();

    // Each reads the discount type and the classification afresh, then the item's price. Without a priced row the
    // net amount and the discount keep the earlier answer and the price is 0.
    double NetAmount();
    double DiscountAmount();
    double ItemPrice();

    // The name of the patient's discount type; empty for a type without one.
    QString DiscountName();

private:
    QString HospNum(); // the visit's hospital number (an admission's when the visit number ends in a digit)
    struct Priced {
        bool found = false;
        double price = 0, discount = 0, net = 0;
    };
    Priced Price();

    db::Connection& connection_;
    QString idNum_;
    QString revenueId_;
    QString itemCode_;
    int withMarkUp_ = 0;
    QString discountType_;
    QString mssClassification_;
    QString hospNum_;
    double lastNet_ = 0;
    double lastDiscount_ = 0;
};

} // namespace charging
