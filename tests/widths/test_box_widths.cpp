// Every box whose text is saved takes at most its column's width on the server: a table of the windows' saved
// boxes and the columns they are saved to, checked against the schema's declared widths. A box saved to two
// columns takes the narrower.
#include "assessments/frmAssessmentEntry.h"
#include "chart/ZQHistoryControls.h"
#include "chart/frmFinal.h"
#include "chart/frmORTag.h"
#include "disposition/frmClearPatient.h"
#include "disposition/frmUpdateERRecord.h"
#include "exams/frmCytology.h"
#include "core/ColumnWidths.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/CoreSession.h"
#include "trauma/frmIncident.h"
#include "wardorders/frmNotificationforHemodialysis.h"
#include "wardorders/frmPostDiet.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One row of the table. The window is held as a factory, not as a built widget, so nothing is
// constructed until the loop in the test reaches the row, and a row can be added without keeping a
// window alive.
struct SavedBox {
    // Used for the failure trace alone; the window itself comes from open.
    const char* window;
    std::function<std::unique_ptr<QWidget>()> open;
    const char* box;                  // the box's objectName
    // At least one column is needed. With none the width stays 0, and no limit can be both above 0
    // and at most 0.
    std::vector<const char*> columns; // where its text is saved: DATABASE..table.column
};

// Works for a window that derives from QWidget and can be built without arguments. A window that
// needs arguments or further set-up gets its own lambda, as cytology and chart do below.
template <class Window>
std::function<std::unique_ptr<QWidget>()> Open()
{
    return [] { return std::make_unique<Window>(); };
}

// What the box takes at most (0: no limit), and what is left of a pasted text longer than that.
std::pair<int, int> LimitAndPasted(QWidget* box, int width)
{
    // The text runs 25 characters past the column so that a cut can be seen: a column of 50 is
    // given 75. It is one line of plain letters, so line breaks don't affect the count.
    const QString pasted(width + 25, u'x');
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Emptied first, so that what is counted afterwards is the pasted text alone. A line edit
        // without a limit of its own reports Qt's default of 32767, not 0, so it is the comparison
        // with the column that catches it.
        line->clear();
        line->insert(pasted);
        return {line->maxLength(), int(line->text().size())};
    }
    // Qt gives the multi-line edits no maxLength, so their limit is read through core::MaxLength.
    // insertPlainText bypasses the key and clipboard handlers, so a limit kept only in those would
    // leave the text uncut here.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->clear();
        plain->insertPlainText(pasted);
        return {core::MaxLength(plain), int(plain->toPlainText().size())};
    }
    if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->clear();
        rich->insertPlainText(pasted);
        return {core::MaxLength(rich), int(rich->toPlainText().size())};
    }
    // Another kind of widget counts as having no limit, so a row naming one fails the test instead
    // of passing unmeasured.
    return {0, int(pasted.size())};
}

TEST(BoxWidths, EverySavedBoxTakesAtMostItsColumn)
{
    // Declared first, so it outlives every window opened below.
    testsupport::CoreSession session;
    const SavedBox boxes[] = {
        {"frmIncident", Open<trauma::frmIncident>(), "txtNOI", {"PATIENT_DATA..tbOutPatientHistory.NOI"}},
        {"frmIncident", Open<trauma::frmIncident>(), "txtDOI", {"PATIENT_DATA..tbOutPatientHistory.DOI"}},
        {"frmIncident", Open<trauma::frmIncident>(), "txtTOI", {"PATIENT_DATA..tbOutPatientHistory.TOI"}},
        {"frmIncident", Open<trauma::frmIncident>(), "txtPOI", {"PATIENT_DATA..tbOutPatientHistory.POI"}},
        {"frmAssessmentEntry", Open<assessments::frmAssessmentEntry>(), "txtName", {"BILLING..tbCashAssessment.PatientName"}},
        {"frmPostDiet", Open<wardorders::frmPostDiet>(), "txtRemarks",
         {"STATION..tbNurseDietOrder.Remarks", "PATIENT_DATA..tbPatient2.DietRemarks"}},
        {"frmNotificationforHemodialysis", Open<wardorders::frmNotificationforHemodialysis>(), "txtDiagnosis",
         {"HEMODIALYSIS..tbHemo_Communication.Diagnosis"}},
        {"frmNotificationforHemodialysis", Open<wardorders::frmNotificationforHemodialysis>(), "txtOthers",
         {"HEMODIALYSIS..tbHemo_Communication.Others"}},
        {"frmNotificationforHemodialysis", Open<wardorders::frmNotificationforHemodialysis>(), "txtPS",
         {"HEMODIALYSIS..tbHemo_Communication.ProtamineSulfate"}},
        {"frmUpdateERRecord", Open<disposition::frmUpdateERRecord>(), "txtReferredTo", {"PATIENT_DATA..tbERMaster.ReferredFrom"}},
        {"frmUpdateERRecord", Open<disposition::frmUpdateERRecord>(), "txtFuneral", {"STATION..tbERDeathMaster.FuneralParlor"}},
        {"frmClearPatient", Open<disposition::frmClearPatient>(), "txtClearRemarks",
         {"STATION..tbNurseDepartmentClearance.Remarks"}},
        {"frmORTag", Open<chart::frmORTag>(), "txtRemarks", {"PATIENT_DATA..TBERFOROR.Remarks"}},
        {"PersonalSocialHistory", Open<chart::zq::PersonalSocialHistory>(), "txtPackYears",
         {"STATION..tbNurseProfile.SmokePackYears"}},
    };
    const auto cytology = [] { return std::make_unique<exams::frmCytology>(QStringLiteral("1B"), false, QStringLiteral("NURSE")); };
    // The names are matched exactly against objectName, so their spelling here has to follow the
    // window's. One window holds the boxes of both request tables.
    const std::pair<const char*, const char*> requestBoxes[] = {
        {"txtSpecimen", "LABORATORY..tbLBCytologyRequest.Specimen"},
        {"txtHistory", "LABORATORY..tbLBCytologyRequest.ClinicalHistory"},
        {"txtXRFindings", "LABORATORY..tbLBCytologyRequest.XRayFindings"},
        {"txtImpression", "LABORATORY..tbLBCytologyRequest.ClinicalImpression"},
        {"txtRemarks", "LABORATORY..tbLBCytologyRequest.Remarks"},
        {"txtTissue", "LABORATORY..tbLBSurgicalRequest.TissueSource"},
        {"txtOperationType", "LABORATORY..tbLBSurgicalRequest.OperationType"},
        {"txtClincalDiag", "LABORATORY..tbLBSurgicalRequest.ClinicalDiagnosis"},
        {"txtPreOperartion", "LABORATORY..tbLBSurgicalRequest.PreviousOperations"},
        {"txtOperationFindings", "LABORATORY..tbLBSurgicalRequest.OperationFindings"},
        {"txtPrexrDate", "LABORATORY..tbLBSurgicalRequest.PreviousRadiation"},
        {"txtPastDieseases", "LABORATORY..tbLBSurgicalRequest.ClinicalData"},
        {"txtMestrualHistory", "LABORATORY..tbLBSurgicalRequest.MenstrualHistory"},
        {"txtQuestions", "LABORATORY..tbLBSurgicalRequest.Questions"},
    };
    std::vector<SavedBox> all(std::begin(boxes), std::end(boxes));
    // These vital signs go to the out-patient history, while the chart's go to tbNurseVitalSigns,
    // so a temperature box is measured against a different column in each window.
    const std::pair<const char*, const char*> examVitals[] = {
        {"txtBP", "PATIENT_DATA..tbOutPatientHistory.BloodPressure"},
        {"txtHR", "PATIENT_DATA..tbOutPatientHistory.PulseRate"},
        {"txtRR", "PATIENT_DATA..tbOutPatientHistory.RespiratoryRate"},
        {"txtTemp", "PATIENT_DATA..tbOutPatientHistory.Temperature"},
        {"txtO2", "PATIENT_DATA..tbOutPatientHistory.OxygenSaturation"},
        {"txtHeight", "PATIENT_DATA..tbOutPatientHistory.Height"},
        {"txtWeight", "PATIENT_DATA..tbOutPatientHistory.Weight"},
        {"txtGCS", "PATIENT_DATA..tbOutPatientHistory.GCS"},
    };
    // The chart makes a tab's controls when the tab first shows: all of them here, to be found by name.
    const auto chart = [] {
        auto window = std::make_unique<chart::frmFinal>(false);
        window->BuildAllParts();
        return window;
    };
    // The index in brackets is part of the objectName.
    const std::pair<const char*, const char*> chartBoxes[] = {
        {"txtChiefID(0)", "PATIENT_DATA..tbOutPatientHistory.ChiefComplaintID1"},
        {"txtChiefID(1)", "PATIENT_DATA..tbOutPatientHistory.ChiefComplaintID2"},
        {"txtChiefID(2)", "PATIENT_DATA..tbOutPatientHistory.ChiefComplaintID3"},
        {"txtTemperature", "STATION..tbNurseVitalSigns.Temperature"},
        {"txtRespiratoryrate", "STATION..tbNurseVitalSigns.RespRate"},
        {"txtPulserate", "STATION..tbNurseVitalSigns.PulseRate"},
    };
    // Each row carries its own copy of the factory, so the chart is built anew for each of its
    // boxes.
    for (const auto& [box, column] : chartBoxes)
        all.push_back({"frmFinal", chart, box, {column}});
    for (const auto& [box, column] : examVitals)
        all.push_back({"PhysicalExam", Open<chart::zq::PhysicalExam>(), box, {column}});
    for (const auto& [box, column] : requestBoxes)
        all.push_back({"frmCytology", cytology, box, {column}});
    const auto& declared = suitedb::DeclaredWidths();
    // A missing width or box ends the whole test at that row, leaving later rows unchecked; a
    // wrong limit is reported and the loop goes on.
    for (const SavedBox& b : all) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        int width = 0;
        for (const char* column : b.columns) {
            // The look-up is by lower-case name, so the table may keep the mixed case:
            // PATIENT_DATA..TBERFOROR.Remarks is sought as patient_data..tberforor.remarks.
            const QString key = QString::fromLatin1(column).toLower();
            ASSERT_TRUE(declared.contains(key)) << column << " has no declared width";
            // 0 means no column has been read yet. Widths of 100 and then 50 take it from 0 to 100
            // to 50.
            width = width == 0 ? declared.value(key) : std::min(width, declared.value(key));
        }
        // A fresh window for each row, since measuring overwrites the box's text.
        const std::unique_ptr<QWidget> window = b.open();
        QWidget* box = window->findChild<QWidget*>(QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        const auto [limit, kept] = LimitAndPasted(box, width);
        // For a column of 50, a limit of 40 that keeps 40 characters passes. A limit of 60 fails
        // the second check, and a limit of 50 that is declared but not enforced keeps 75 and fails
        // the third.
        EXPECT_GT(limit, 0) << "no limit";
        EXPECT_LE(limit, width) << "takes more than its column";
        EXPECT_EQ(kept, limit) << "a pasted longer text is cut to the limit";
    }
}

} // namespace
