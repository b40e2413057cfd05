#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>

namespace {

// The patient list by last name reads a rare name, a middling one and a common one in different ways; each must
// give what the plain definition gives: the newest 500 visits of the kind whose patient's last name starts with the
// text, in any letter case, newest admission first and the higher visit number first on a tie.
class PatientListPlans : public ::testing::Test {
protected:
    struct Visit {
        QString id, hosp, admitted;
    };

    static void SetUpTestSuite()
    {
        suite = new testsupport::SuiteDb;
        db::Connection& c = suite->Conn();
        db::Transaction tx(c);
        // More patients of one family name than the list gathers, each with a number of its own.
        for (int i = 0; i < kPatients; ++i)
            c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, 'ANA')",
                      {Hosp(i), QString("DELA CRUZ%1").arg(i)});
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('Q1', 'DELAROSA', 'LUZ')");
        const QDateTime base(QDate(2024, 3, 10), QTime(0, 0));
        unsigned r = 12345;
        auto next = [&r] { return r = r * 1103515245u + 12345u, (r >> 8) % 1000003u; };
        for (int v = 0; v < 2400; ++v) {
            const QString id = QString("%1B").arg(v, 9, 10, QChar('0'));
            const QString hosp = v % 97 == 0 ? QString("Q1") : Hosp(int(next() % kPatients));
            // Several visits share an admission time, so that the visit number decides their order.
            const QString admitted = base.addSecs(qint64(next() % 600) * 3600).toString("yyyy-MM-dd HH:mm:ss");
            c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES (?, ?, ?)", {id, hosp, admitted});
            if (v % 13 == 0)
                continue; // an out-patient visit without an ER registration is no ER visit
            c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERDate) VALUES (?, ?, ?)", {id, hosp, admitted});
            erVisits.push_back({id, hosp, admitted});
        }
        for (int a = 0; a < 700; ++a) {
            const QString id = QString("%1").arg(a, 9, 10, QChar('0'));
            const QString hosp = Hosp(int(next() % kPatients));
            const QString admitted = base.addSecs(qint64(next() % 600) * 3600).toString("yyyy-MM-dd HH:mm:ss");
            c.Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) VALUES (?, ?, ?)", {id, hosp, admitted});
            admissions.push_back({id, hosp, admitted});
        }
        tx.Commit();
    }
    static void TearDownTestSuite()
    {
        delete suite;
        suite = nullptr;
        erVisits.clear();
        admissions.clear();
    }

    static QString Hosp(int i) { return QString("P%1").arg(i); }
    static QString LastName(const QString& hosp)
    {
        return hosp == "Q1" ? QString("DELAROSA") : QString("DELA CRUZ%1").arg(hosp.mid(1).toInt());
    }

    static QStringList Expected(const std::vector<Visit>& visits, const QString& prefix)
    {
        std::vector<Visit> match;
        for (const Visit& v : visits)
            if (LastName(v.hosp).startsWith(prefix, Qt::CaseInsensitive))
                match.push_back(v);
        std::sort(match.begin(), match.end(), [](const Visit& a, const Visit& b) {
            return a.admitted != b.admitted ? a.admitted > b.admitted : a.id > b.id;
        });
        QStringList ids;
        for (std::size_t i = 0; i < match.size() && i < 500; ++i)
            ids << match[i].id;
        return ids;
    }

    static QStringList Listed(const QString& kind, const QString& prefix)
    {
        db::Recordset rs = suite->Conn().OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {kind, prefix, "", ""});
        QStringList ids;
        for (; !rs.IsEOF(); rs.MoveNext())
            ids << rs.Text(1);
        return ids;
    }

    static constexpr int kPatients = 31000;
    static inline testsupport::SuiteDb* suite = nullptr;
    static inline std::vector<Visit> erVisits;
    static inline std::vector<Visit> admissions;
};

TEST_F(PatientListPlans, EveryPlanListsTheNewestVisitsOfTheNameAsDefined)
{
    // Patients per prefix: 31,001 (common), 11,111 (middling), 1,111 (rare), 1 and none.
    const char* prefixes[] = {"dela cruz", "DELA CRUZ1", "dela cruz12", "DELA CRUZ30", "DELA CRUZ30999", "DELAR", "DELA CRUZX"};
    for (const char* p : prefixes) {
        const QString prefix = QString::fromLatin1(p);
        const QStringList expected = Expected(erVisits, prefix);
        EXPECT_EQ(Listed("O", prefix), expected) << p;
        EXPECT_EQ(Listed("A", prefix), Expected(admissions, prefix)) << p;
    }
    EXPECT_EQ(Expected(erVisits, "dela cruz").size(), 500) << "the common name is cut at 500";
    EXPECT_LT(Expected(erVisits, "DELA CRUZ30").size(), 500u);
    EXPECT_EQ(Listed("X", "dela cruz"), QStringList()) << "an unknown kind finds nothing";
}

} // namespace
