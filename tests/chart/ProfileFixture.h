#pragma once

// The profile tab's tests: a chart opened on an admission or an out-patient visit of a fresh suite database, the
// rows a case needs, the sign-in of a save, and a look at what the profile tables hold.

#include "ChartFixture.h"

#include "chart/ProfileTab.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modReports.h"
#include "support/TestHelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace testsupport {

// An admission and an out-patient visit of one patient, and a second patient with no rows at all.
inline const QString HospNum = QStringLiteral("00000501");
inline const QString AdmissionId = QStringLiteral("000060501");
inline const QString OutPatientId = QStringLiteral("000060501B");
inline const QString OtherHospNum = QStringLiteral("00000502");
inline const QString OtherAdmissionId = QStringLiteral("000060502");

class ProfileTest : public ChartTest {
protected:
    explicit ProfileTest(bool demo = false) : ChartTest(demo) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // The vital-signs readings the profile shows (the table belongs to the vital-signs tab).
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\".tbNurseVitalSigns (IDNum "
                                                     "VARCHAR(20), TransDate DATETIME, BP VARCHAR(20), Temperature "
                                                     "VARCHAR(20), PulseRate VARCHAR(20), RespRate VARCHAR(20))")
                                          .arg(session_.Conn().SchemaName(QStringLiteral("STATION"))));
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                            "VALUES (?, 'DELA CRUZ', 'PEDRO', 'SANTOS', 'M')"),
             {HospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) VALUES (?, ?, "
                            "'2026-12-20 08:00:00')"),
             {AdmissionId, HospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, AdmDiagnosis, ChiefComplaint, "
                            "Height, Weight) VALUES (?, 'PNEUMONIA', 'COUGH', '165', '60')"),
             {AdmissionId});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES (?, ?, "
                            "'2026-12-26 09:00:00')"),
             {OutPatientId, HospNum});
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, BloodPressure, "
                            "PulseRate, RespiratoryRate, Temperature, Weight, Height, AdmDiagnosis, ChiefComplaints, "
                            "ChiefComplaintID1) VALUES (?, ?, '130/80', '90', '22', '37.9', '61', '166', 'FEVER', "
                            "'FEVER FOR 2 DAYS', '007')"),
             {OutPatientId, HospNum});
    }
    void TearDown() override
    {
        core::CurrentReport.reset();
        ChartTest::TearDown();
    }

    // The chart of the visit with its profile loaded, as the profile tab shows it.
    chart::ProfileTab& OpenProfile(const QString& idNum, const QString& hospNum = HospNum)
    {
        chart::frmFinal& w = Open(hospNum, idNum, 0, !idNum.endsWith(QLatin1Char('B')));
        Settle();
        // The header loader enables the tab frame once it has run.
        w.tabSSTab1->setEnabled(true);
        chart::ProfileTab* tab = w.Part<chart::ProfileTab>();
        EXPECT_NE(tab, nullptr);
        w.procs.LoadPatientProfile();
        return *tab;
    }
    chart::frmFinal& Chart() { return *chart::OpenChart(); }

    void Allergies(const QString& hospNum, const QStringList& codes, const QString& others = {})
    {
        QStringList columns, marks;
        db::Args args{hospNum, others};
        for (int i = 0; i < codes.size(); ++i) {
            columns << QStringLiteral("AllergyID%1").arg(i + 1);
            marks << QStringLiteral("?");
            args.emplace_back(codes[i]);
        }
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, Others%1%2) VALUES (?, ?%3%4)")
                 .arg(columns.isEmpty() ? QString() : QStringLiteral(", "), columns.join(QStringLiteral(", ")),
                      marks.isEmpty() ? QString() : QStringLiteral(", "), marks.join(QStringLiteral(", "))),
             args);
    }
    // A profile row of a visit with these columns.
    void Profile(const QString& hospNum, const QString& idNum, const QVariantMap& columns)
    {
        QStringList names{QStringLiteral("Hospnum"), QStringLiteral("IDNum")};
        QStringList marks{QStringLiteral("?"), QStringLiteral("?")};
        db::Args args{hospNum, idNum};
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            names << it.key();
            marks << QStringLiteral("?");
            args.emplace_back(it.value());
        }
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseProfile (%1) VALUES (%2)")
                 .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             args);
    }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QStringLiteral("<no row>") : rs.Text(0);
    }
    // One row of a query, its columns as texts.
    QStringList Row(const QString& sql, const db::Args& args = {})
    {
        db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        QStringList row;
        if (rs.IsEOF())
            return {QStringLiteral("<no row>")};
        for (int i = 0; i < rs.FieldCount(); ++i)
            row << (rs.IsNull(rs.FieldName(i)) ? QStringLiteral("<null>") : rs.Text(i));
        return row;
    }

    // The save's sign-in: NURSE1 confirms.
    void QueueSignIn()
    {
        prompts_.OnModal([](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const ui::Prompt& p : Messages(prompts_))
            texts << p.text;
        return texts;
    }

    static QStringList Ticked(const auto& boxes)
    {
        QStringList captions;
        for (const QCheckBox* box : boxes)
            if (box->isChecked())
                captions << box->text();
        return captions;
    }
};

} // namespace testsupport
