#pragma once

// The receivable window's tests: the charge window's fixture (the demo suite database with NURSE1 signed in, the
// item library connected, the counter at 100), the receivable window registered, and a stand-in of the receivable
// patient search that leaves the patient a test names in the Recv values, as a pick does.

#include "../charging/ChargeWindowFixture.h"

#include "core/CurrentPatient.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "receivables/ReceivableEntryGrid.h"
#include "receivables/ReceivablesState.h"
#include "receivables/frmRecievable.h"

#include <optional>

namespace testsupport {

// The demo's discharged visits with late charges.
inline const QString kLateAdmission = QStringLiteral("000070011"); // posted late charges on slip C900101T
inline const QString kLateAdmissionHosp = QStringLiteral("00001004");
inline const QString kInvoiced = QStringLiteral("000070012");
inline const QString kInvoicedHosp = QStringLiteral("00001006");
inline const QString kOutVisit = QStringLiteral("000070014B");
inline const QString kOutHosp = QStringLiteral("00001002");

class ReceivableWindowTest : public ChargeWindowTest {
protected:
    struct Pick {
        QString hospNum, idNum, guarantor = QStringLiteral("PERSONAL");
    };

    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        receivables::RegisterWindows();
        core::ResetReceivableValues();
        core::RegisterWindow(core::windows::frmSearchRecievable,
                             {[this](const core::WindowValues&) {
                                  ++searches;
                                  core::RecvHospNum.clear();
                                  core::RecvIdNum.clear();
                                  if (nextPick) {
                                      core::RecvHospNum = nextPick->hospNum;
                                      core::RecvIdNum = nextPick->idNum;
                                      core::RecvGuarantor = nextPick->guarantor;
                                  }
                                  return core::WindowValues{};
                              },
                              [this] { ++searchUnloads; }});
    }
    void TearDown() override
    {
        delete receivables::OpenReceivableWindow();
        core::UnregisterWindow(core::windows::frmRecievable);
        core::UnregisterWindow(core::windows::frmSearchRecievable);
        core::ResetReceivableValues();
        ChargeWindowTest::TearDown();
    }

    receivables::frmRecievable& OpenReceivable()
    {
        core::ShowWindow(core::windows::frmRecievable);
        receivables::frmRecievable* w = receivables::OpenReceivableWindow();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // "Search Patient" with the search picking that patient (nullopt: closed without a pick or refused).
    void Search(receivables::frmRecievable& w, std::optional<Pick> pick)
    {
        nextPick = std::move(pick);
        w.Command1[3]->click();
    }
    receivables::frmRecievable& OpenFor(const QString& hospNum, const QString& idNum)
    {
        receivables::frmRecievable& w = OpenReceivable();
        Search(w, Pick{hospNum, idNum});
        return w;
    }

    // Writes the line into a row of the window's grid, keeping one open row below the last line.
    static void Line(receivables::frmRecievable& w, int row, const GridLine& l)
    {
        ui::FlexGrid* g = w.mshflexEntry;
        if (g->Rows() < row + 2)
            g->setRows(row + 2);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)}, {cg::DeptCode, l.dept},      {cg::ItemCode, l.item},
            {cg::Description, l.description},   {cg::Quantity, l.quantity},  {cg::UnitPrice, l.unitPrice},
            {cg::Amount, l.amount},             {cg::InvLocationID, l.location}, {cg::ARCode, l.arCode},
            {cg::PSIFlag, l.psiFlag},           {cg::PSIInitialReading, l.initialReading},
            {cg::PSILastReading, l.lastReading}, {cg::PSITankNo, l.tankNo}, {cg::ItemPackageID, l.package},
            {cg::MarkUpText, l.markUp}};
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
        g->setTextMatrix(g->Rows() - 1, cg::Number, QString::number(g->Rows() - 1));
    }
    static QStringList Cells(const receivables::frmRecievable& w)
    {
        QStringList cells;
        for (int r = 0; r < w.mshflexEntry->Rows(); ++r)
            for (int c = 0; c < w.mshflexEntry->Cols(); ++c)
                cells << w.mshflexEntry->TextMatrix(r, c);
        return cells;
    }
    // "&Save": the verification question answered Yes, then the sign-in.
    void Post(receivables::frmRecievable& w)
    {
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        w.Command1[0]->click();
    }
    int LateCharges(const QString& idNum)
    {
        return Count(components::IsOutPatientVisit(idNum)
                         ? QStringLiteral("SELECT LateCharges FROM PATIENT_DATA..tboutpatient WHERE IDNum = ?")
                         : QStringLiteral("SELECT LateCharges FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                     {idNum});
    }
    // The list row of a posted line (0 when it is not listed).
    static int ListRow(const receivables::frmRecievable& w, const QString& itemCode, const QString& slip)
    {
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, charging::pl::ItemCode).trimmed() == itemCode &&
                w.mshflexList->TextMatrix(r, charging::pl::ChargeSlip).trimmed() == slip &&
                !w.mshflexList->TextMatrix(r, charging::pl::Quantity).startsWith(QLatin1Char('-')))
                return r;
        return 0;
    }

    std::optional<Pick> nextPick;
    int searches = 0;
    int searchUnloads = 0;
};

} // namespace testsupport
