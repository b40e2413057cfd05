// What the README's tour of the pharmacy and supplies menu relies on in the demo database: the cash-basis visit of
// SANTOS, JUAN keeps its pharmacy and central supply doors closed, SANTOS, MARIA's visit opens them, the menu offers
// the returns, and her visit has issues to return.

#include "WardWindowsFixture.h"

#include "platform/components/ComponentObjects.h"
#include "platform/ui/SortedCheckList.h"
#include "wardorders/frmPharmacyRequest.h"

namespace {

class WardDemoTour : public testsupport::WardWindowTest {};

TEST_F(WardDemoTour, TheMenuOfTheToursVisitOffersRequestsAndReturnsAndTheCashBasisVisitsDoorsStayClosed)
{
    using F = chart::frmFinal;
    struct Visit {
        const char* hospNum;
        const char* idNum;
        bool doorsOpen;
    };
    const Visit visits[] = {{"00001001", "000090001B", false}, {"00001002", "000090002B", true}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.idNum);
        F& w = Open(QString::fromLatin1(v.hospNum), QString::fromLatin1(v.idNum), 0, false);
        Settle();
        EXPECT_EQ(w.cmdNextPatient[F::DoorPharmacy]->isEnabled(), v.doorsOpen);
        EXPECT_EQ(w.cmdNextPatient[F::DoorCentralSupply]->isEnabled(), v.doorsOpen);
        if (v.doorsOpen) {
            bool requests = false;
            bool returns = false;
            prompts_.OnModal([&](QDialog& d) {
                auto& menu = dynamic_cast<wardorders::frmPharmacyRequest&>(d);
                requests = menu.cmdRequest[1] && menu.cmdRequest[1]->isEnabled();
                returns = menu.cmdRequest[3] && menu.cmdRequest[3]->isEnabled();
                d.reject();
            });
            w.cmdNextPatient[F::DoorPharmacy]->click();
            EXPECT_TRUE(requests);
            EXPECT_TRUE(returns) << "the demo ER posts returns";
            EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
        }
        prompts_.Clear();
        delete &w;
    }
    components::clsDrug library;
    ASSERT_TRUE(library.InitConnect(core::Conn().ConnectionString()));
    EXPECT_DOUBLE_EQ(library.QuantityIssued(QStringLiteral("000090002B"), QStringLiteral("PH0001")), 6);
    EXPECT_DOUBLE_EQ(library.QuantityIssued(QStringLiteral("000090002B"), QStringLiteral("CS0002")), 2);
}

} // namespace
