// The profile's save: a sign-in, then in one transaction the patient's allergy row, the visit's nursing profile and
// the admitting data of the visit's history row. The success message and the view state follow the commit; a
// failure rolls everything back and leaves the tab in editing with what was typed.

#include "chart/ChartData.h"
#include "chart/ProfileTab.h"
#include "chart/ZQHistoryControls.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {

QString Text(const QPlainTextEdit* box) { return box->toPlainText(); }

// A box of the coded chief complaint, when the chart carries it.
QString ChiefBoxText(const frmFinal& chart, const QString& name, bool& found)
{
    if (const auto* line = chart.findChild<QLineEdit*>(name))
        return line->text();
    if (const auto* text = chart.findChild<QPlainTextEdit*>(name))
        return text->toPlainText();
    found = false;
    return {};
}

} // namespace

QStringList ProfileTab::UntickableAllergies() const
{
    QStringList kept;
    for (const QString& code : AllergyCodes) {
        if (code.trimmed().isEmpty())
            continue;
        const bool hasBox = std::any_of(AllergyCodeOf.begin(), AllergyCodeOf.end(),
                                        [&](const char* known) { return code == QLatin1String(known); });
        if (!hasBox)
            kept << code;
    }
    return kept;
}

void ProfileTab::FillSlots()
{
    // The ticked allergies in box order, then the stored codes no box stands for, which the nurse cannot see or
    // change and which must not be lost.
    // Empty slots travel as empty texts, not as Nulls.
    std::array<QString, 12> allergies{};
    allergies.fill(QStringLiteral(""));
    std::size_t slot = 0;
    for (std::size_t i = 0; i < chkAllergy.size(); ++i)
        if (chkAllergy[i]->isChecked() && slot < allergies.size())
            allergies[slot++] = QString::fromLatin1(AllergyCodeOf[i]);
    for (const QString& code : UntickableAllergies())
        if (slot < allergies.size())
            allergies[slot++] = code;
    AllergyCodes = allergies;

    const auto codes = [](const auto& boxes, auto& out) {
        out.fill(QStringLiteral(""));
        std::size_t next = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->isChecked() && next < out.size())
                out[next++] = QString::number(int(i) + 1);
    };
    codes(chkPH, PastHistoryCodes);
    codes(chkFH, FamilyHistoryCodes);
    codes(chkPSH, SocialHistoryCodes);
    if (core::AtSite(u"ZQ"))
        for (int i = 0; i < 4; ++i) {
            PastHistoryCodes[std::size_t(i)] = chart.ZQPastMedicalHistory->GetPastHistory(i + 1);
            FamilyHistoryCodes[std::size_t(i)] = chart.ZQFamilyMedicalHistory->GetPastHistory(i + 1);
        }
}

void ProfileTab::cmdSaveprofile_Click()
{
    FillSlots();
    if (!core::RequireUserValidation(core::UserGiveUp::FinalSaveProfile))
        return;
    const bool saved = core::Guarded([this] {
        core::RefreshServerDate();
        db::Transaction transaction(core::Conn());
        WriteProfile();
        transaction.Commit();
    });
    if (!saved) {
        // Rolled back: the tab stays in editing with what was typed, so that the save can be repeated.
        cmdUpdate_Click();
        return;
    }
    ShowViewState();
    core::Notify(QStringLiteral("Patient Profile Successfully Updated."));
    core::Guarded([this] { Call(chart.procs.LoadPatientHeader); });
}

void ProfileTab::WriteProfile()
{
    db::Connection& c = core::Conn();
    const QString hospNum = chart.txtPno->text();
    const QString idNum = chart.txtId->text();
    const bool zq = core::AtSite(u"ZQ");
    const bool outPatient = IsOutPatientVisit();
    zq::PhysicalExam* exam = chart.ZQPhysicalExam;

    data::DeleteMasterAllergies(c, hospNum);
    data::MasterAllergies allergies;
    allergies.AllergyID = AllergyCodes;
    allergies.Others = Text(txtAllergyOthers);
    data::Nurse_Save_Allergy(c, hospNum, allergies);

    data::NurseProfileArgs p;
    p.Hospnum = hospNum;
    p.IDNum = idNum;
    p.BriefHistory = Text(txtBriefHistory);
    p.PEskin = zq ? exam->GetSkin() : QVariant(Text(txtSkin));
    p.PEheadneck = Text(txtHeadNeck);
    p.PEthorax = Text(txtThorax);
    p.PEabdomen = zq ? exam->GetAbdomen() : QVariant(Text(txtAbdomen));
    p.PEextremeties = zq ? exam->GetExtremities() : QVariant(Text(txtExtremeties));
    p.PElympnodes = Text(txtLympNodes);
    p.PEgenitalia = Text(txtGenitalia);
    p.PErectal = zq ? exam->GetRectal() : QVariant(Text(txtRectal));
    p.PEneurological = zq ? exam->GetNeuro() : QVariant(Text(txtNeurological));
    p.PH = PastHistoryCodes;
    p.PSH = SocialHistoryCodes;
    p.FH = FamilyHistoryCodes;
    p.Transdate = core::ServerNow;
    // The profile is recorded under the user signed in to the program.
    p.UserID = core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString();
    p.Others = Text(txtFMOthers);
    p.PEOthers = zq ? exam->GetOther() : QVariant(Text(txtOtherPE));
    p.Pasthistory = zq ? chart.ZQPastMedicalHistory->GetPastHistory(5) : QVariant(Text(txtPastHistory));
    p.PshOthers = Text(txtPSH);
    if (zq) {
        zq::PersonalSocialHistory* social = chart.ZQPersonalSocialHistory;
        p.Feeding = Text(txtFeeding);
        p.CurrentMedication = Text(txtCurrentMedications);
        p.CourseWard = Text(txtCourseWard);
        p.AdmImpression = chart.txtImpression->text();
        p.GrowthDevHistory = Text(txtGrowthDevHistory);
        p.ImmunizationStatus = Text(txtImmunizationStatus);
        p.PhysicalExamination = Text(txtOtherPE);
        p.Smoker = social->GetSmoker();
        p.Alcoholic = social->GetAlcohol();
        p.DrugUser = social->GetDrug();
        p.SmokePackYears = social->GetPackYears();
        p.General = exam->GetGeneral();
        p.Chest = exam->GetChest();
        p.Heart = exam->GetHeart();
        p.internal = exam->GetInternal();
        p.Speculum = exam->GetSpeculum();
        p.PEHEEnt = exam->GetHEENT();
    }
    data::Nurse_Save_Profile(c, p, zq);

    if (zq && outPatient) {
        data::OutPatientHistoryVitals v;
        v.BloodPressure = exam->GetBP().toString();
        v.PulseRate = exam->GetHR().toString();
        v.RespiratoryRate = exam->GetRR().toString();
        v.Temperature = exam->GetTemp().toString();
        v.OxygenSaturation = exam->GetO2().toString();
        v.Weight = exam->GetWt().toString();
        v.Height = exam->GetHt().toString();
        v.Pain = exam->GetPain().toString();
        v.PainScale = exam->GetPainScale().toString();
        v.GCS = exam->GetGCS().toString();
        data::UpdateOutPatientHistoryVitals(c, idNum, v);
    }

    if (!outPatient) {
        data::PatientHistoryProfile h;
        h.ADMDiagnosis = chart.txtAdmDiagnosis->toPlainText();
        h.ChiefComplaint = chart.txtChiefComplaints->toPlainText();
        h.BriefHistory = Text(txtBriefHistory);
        h.PhysicalExamination = Text(txtOtherPE);
        h.CourseWard = Text(txtCourseWard);
        h.ImmunizationStatus = Text(txtImmunizationStatus);
        h.GrowthDevHistory = Text(txtGrowthDevHistory);
        h.AdmImpression = chart.txtImpression->text();
        data::UpdatePatientHistoryProfile(c, idNum, h);
    } else {
        data::OutPatientHistoryProfile h;
        h.AdmDiagnosis = chart.txtAdmDiagnosis->toPlainText();
        // The coded chief complaint goes with the visit only when the chart carries its boxes; otherwise the
        // stored complaint stays.
        bool found = true;
        const QString complaint = ChiefBoxText(chart, QStringLiteral("txtChief"), found);
        std::array<QString, 3> ids{};
        for (int i = 0; i < 3; ++i)
            ids[std::size_t(i)] = ChiefBoxText(chart, QStringLiteral("txtChiefID(%1)").arg(i), found);
        if (found) {
            h.ChiefComplaints = complaint;
            h.ChiefComplaintID = ids;
        }
        h.BriefHistory = Text(txtBriefHistory);
        h.PhysicalExamination = Text(txtOtherPE);
        h.CourseWard = Text(txtCourseWard);
        h.ImmunizationStatus = Text(txtImmunizationStatus);
        h.GrowthDevHistory = Text(txtGrowthDevHistory);
        h.AdmImpression = chart.txtImpression->text();
        data::UpdateOutPatientHistoryProfile(c, idNum, h);
    }
}

} // namespace chart
