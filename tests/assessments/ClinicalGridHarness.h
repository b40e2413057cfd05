#pragma once

// The clinical departments' assessment grid on a window of its own against a fresh suite database: the charge
// grid's harness (departments, services, doctors, the item library double, the dialog stand-ins) with the
// examining departments and their catalogues added, and a stand-in for the remarks-and-specimen dialog that leaves
// what the test queued.

#include "../charging/ChargeGridHarness.h"

#include "assessments/ClinicalAssessmentGrid.h"
#include "core/modClinicalAssessValues.h"

namespace testsupport {

class ClinicalGridHarness : public ChargeGridHarness {
protected:
    ClinicalGridHarness()
    {
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue, LocationID) VALUES ('LB', 'LABORATORY', "
             "NULL), ('XR', 'X-RAY', NULL), ('US', 'ULTRASOUND', NULL), ('CT', 'CT SCAN', NULL), ('NU', 'NUCLEAR', "
             "NULL), ('PT', 'REHABILITATION', NULL), ('PA', 'PULMONARY', NULL)");
        const char* rates = "RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI";
        const char* values = "200, 202, 203, 204, 205, 206, 207, 208, 209";
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, MaxQty, Isprocedure, "
                            "Openquantity, %1) VALUES ('L01', 'CBC', NULL, 0, 0, %2), ('L05', 'GLUCOSE SERIES', 5, 1, "
                            "1, %2)")
                 .arg(rates, values));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, %1) VALUES ('X01', 'CHEST PA', "
                            "%2)")
                 .arg(rates, values));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbcoUltraExam (UltraExamID, UltraExam, %1) VALUES ('U01', "
                            "'WHOLE ABDOMEN', %2)")
                 .arg(rates, values));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCTExam (CtExamID, CTExam, %1) VALUES ('C01', 'CRANIAL CT', "
                            "%2)")
                 .arg(rates, values));
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoPTExam (PTExamID, PTExam, %1) VALUES ('P01', 'TENS', %2)")
                 .arg(rates, values));
        for (const char* code : {"LB", "XR", "US", "CT", "NU", "PT", "PA"})
            departments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        core::RegisterWindow(core::windows::frmClinicalAssessmentRemarks,
                             {[this](const core::WindowValues& v) {
                                  remarksAsked.push_back(v);
                                  core::ClinAssessSpecimen = specimen;
                                  core::ClinAssessRemarks = remarks;
                                  return core::WindowValues{};
                              },
                              {}});
        core::HospShowAmount = true;
    }
    ~ClinicalGridHarness() override { core::UnregisterWindow(core::windows::frmClinicalAssessmentRemarks); }

    assessments::ClinicalAssessmentGrid& OpenClinical()
    {
        entry = std::make_unique<assessments::ClinicalAssessmentGrid>(
            charging::ChargeEntryContext{grid, prompt, departments, nullptr, &visit, &items, &window});
        window.show();
        entry->Reset_EntryGrid();
        return static_cast<assessments::ClinicalAssessmentGrid&>(*entry);
    }

    std::vector<core::WindowValues> remarksAsked;
    QString specimen;
    QString remarks;
};

} // namespace testsupport
