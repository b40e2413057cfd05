// The profile's load: the patient's allergies, the visit's nursing profile, the texts carried from the patient's
// last profile, the vital signs, the visit's history texts and the earlier admissions. The load only fills
// controls: which boxes are locked and which are enabled stays as Edit or Save left it.

#include "chart/ChartData.h"
#include "chart/ProfileTab.h"
#include "chart/ZQHistoryControls.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTreeWidget>

namespace chart {

namespace {

// The box a stored history code ticks: "1" to "count" (a stored number counts as its text); -1 for any other value.
int BoxOfCode(const QVariant& code, int count)
{
    const QString text = code.toString();
    for (int n = 1; n <= count; ++n)
        if (text == QString::number(n))
            return n - 1;
    return -1;
}

int Flag(const QVariant& code) { return code.toString().trimmed().toInt(); }

} // namespace

void ProfileTab::LoadPatientProfile()
{
    db::Connection& c = core::Conn();
    const QString hospNum = chart.txtPno->text();
    const QString idNum = chart.txtId->text();
    const bool outPatient = IsOutPatientVisit();
    const bool zq = core::AtSite(u"ZQ");

    chart.tabPatientProfile->setCurrentIndex(0);

    // Ticks and unticks of the load run the boxes' reactions; the limits are for the user's ticks only.
    const bool wasLoading = loading_;
    loading_ = true;
    const auto done = qScopeGuard([this, wasLoading] { loading_ = wasLoading; });

    for (QCheckBox* box : chkAllergy)
        box->setChecked(false);
    for (QCheckBox* box : chkPH)
        box->setChecked(false);
    for (QCheckBox* box : chkFH)
        box->setChecked(false);
    for (QCheckBox* box : chkPSH)
        box->setChecked(false);
    PastHistoryCodes.fill(0);
    FamilyHistoryCodes.fill(0);
    SocialHistoryCodes.fill(QStringLiteral("0"));
    AllergyCodes.fill(QString());
    // Every box of the tab starts empty, so that nothing of an earlier load stays where no row fills it.
    for (QPlainTextEdit* box : {txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties,
                                txtLympNodes, txtGenitalia, txtRectal, txtNeurological, txtAllergyOthers, txtFMOthers,
                                txtOtherPE, txtPastHistory, txtFeeding, txtCurrentMedications, txtCourseWard,
                                txtGrowthDevHistory, txtImmunizationStatus, txtPSH})
        box->clear();
    chart.txtImpression->clear();
    for (QLineEdit* box : {txtHeight, txtWeight, txtBP, txtTemp, txtPR, txtRR})
        box->clear();

    // The patient's allergies: each code ticks its box once; a code no box stands for ticks nothing.
    if (const auto allergies = data::ReadMasterAllergies(c, hospNum)) {
        AllergyCodes = allergies->AllergyID;
        txtAllergyOthers->setPlainText(allergies->Others);
    }
    for (const QString& code : AllergyCodes)
        for (std::size_t i = 0; i < AllergyCodeOf.size(); ++i)
            if (code == QLatin1String(AllergyCodeOf[i]) && !chkAllergy[i]->isChecked())
                Tick(chkAllergy[i]);

    // The visit's own profile.
    if (const auto p = data::ReadNurseProfile(c, hospNum, idNum)) {
        for (int i = 0; i < 4; ++i) {
            PastHistoryCodes[std::size_t(i)] = db::IsNull(p->PH[std::size_t(i)]) ? QVariant(0) : p->PH[std::size_t(i)];
            FamilyHistoryCodes[std::size_t(i)] = db::IsNull(p->FH[std::size_t(i)]) ? QVariant(0) : p->FH[std::size_t(i)];
        }
        for (int i = 0; i < 3; ++i)
            SocialHistoryCodes[std::size_t(i)] = db::IsNull(p->PSH[std::size_t(i)]) ? QVariant(0) : p->PSH[std::size_t(i)];
        txtBriefHistory->setPlainText(p->BriefHistory);
        txtSkin->setPlainText(p->PEskin);
        txtHeadNeck->setPlainText(p->PEheadneck);
        txtThorax->setPlainText(p->PEthorax);
        txtAbdomen->setPlainText(p->PEabdomen);
        txtExtremeties->setPlainText(p->PEextremeties);
        txtLympNodes->setPlainText(p->PElympnodes);
        txtGenitalia->setPlainText(p->PEgenitalia);
        txtRectal->setPlainText(p->PErectal);
        txtNeurological->setPlainText(p->PEneurological);
        txtOtherPE->setPlainText(p->PEOthers);
        txtPastHistory->setPlainText(p->Pasthistory);
        if (zq) {
            Frame16->setVisible(true);
            Frame17->setVisible(true);
            txtFeeding->setPlainText(p->Feeding);
            txtCurrentMedications->setPlainText(p->CurrentMedication);
            if (outPatient) {
                txtBriefHistory->setPlainText(p->BriefHistory);
                chart.txtImpression->setText(p->AdmImpression);
                txtCourseWard->setPlainText(p->CourseWard);
                txtGrowthDevHistory->setPlainText(p->GrowthDevHistory);
                txtImmunizationStatus->setPlainText(p->ImmunizationStatus);
                txtOtherPE->setPlainText(p->PhysicalExamination);
            }
            zq::PersonalSocialHistory* social = chart.ZQPersonalSocialHistory;
            social->SetSmoker(Flag(p->Smoker));
            social->SetAlcohol(Flag(p->Alcoholic));
            social->SetDrug(Flag(p->DrugUser));
            social->SetPackYears(p->SmokePackYears);
            zq::PhysicalExam* exam = chart.ZQPhysicalExam;
            exam->SetGeneral(p->General);
            exam->SetHEENT(p->PEHEEnt);
            exam->SetSkin(p->PEskin);
            exam->SetAbdomen(p->PEabdomen);
            exam->SetExtremities(p->PEextremeties);
            exam->SetRectal(p->PErectal);
            exam->SetNeuro(p->PEneurological);
            exam->SetOther(p->PEOthers);
            exam->SetChest(p->Chest);
            exam->SetInternal(p->internal);
            exam->SetSpeculum(p->Speculum);
            exam->SetHeart(p->Heart);
        }
    }

    // The texts carried from the patient's last saved profile, of whatever visit.
    if (const auto carried = data::ReadLatestProfileTexts(c, hospNum, outPatient)) {
        txtFMOthers->setPlainText(carried->Others);
        txtPastHistory->setPlainText(carried->Pasthistory);
        txtPSH->setPlainText(carried->PshOthers);
    }

    // The vital signs.
    if (!outPatient) {
        if (const auto v = data::ReadAdmissionVitals(c, idNum)) {
            txtHeight->setText(v->Height);
            txtWeight->setText(v->Weight);
            txtBP->setText(v->BP);
            txtTemp->setText(v->Temperature);
            txtPR->setText(v->PulseRate);
            txtRR->setText(v->RespRate);
        }
    } else if (const auto v = data::ReadOutPatientVitals(c, idNum)) {
        if (!zq) {
            txtHeight->setText(v->Height);
            txtWeight->setText(v->Weight);
            txtBP->setText(v->BP);
            txtTemp->setText(v->Temperature);
            txtPR->setText(v->PulseRate);
            txtRR->setText(v->RespRate);
        } else {
            zq::PhysicalExam* exam = chart.ZQPhysicalExam;
            exam->SetHt(v->Height);
            exam->SetWt(v->Weight);
            exam->SetBP(v->BP);
            exam->SetTemp(v->Temperature);
            exam->SetHR(v->PulseRate);
            exam->SetRR(v->RespRate);
            exam->SetO2(v->OxygenSaturation);
            exam->SetGCS(v->GCS);
            exam->SetPain(Flag(v->Pain));
            exam->SetPainScale(Flag(v->PainScale));
        }
    }

    // The visit's history row prevails over the profile for its six texts.
    if (const auto h = data::ReadVisitHistoryTexts(c, idNum.trimmed(), outPatient)) {
        txtBriefHistory->setPlainText(h->BriefHistory);
        chart.txtImpression->setText(h->AdmImpression);
        txtCourseWard->setPlainText(h->CourseWard);
        txtGrowthDevHistory->setPlainText(h->GrowthDevHistory);
        txtImmunizationStatus->setPlainText(h->ImmunizationStatus);
        txtOtherPE->setPlainText(h->PhysicalExamination);
    }

    LoadPreviousAdmissions();

    // The history boxes from the codes (at site "ZQ" a flag 1 ticks the first box too).
    for (const QVariant& code : PastHistoryCodes)
        if (const int box = BoxOfCode(code, 18); box >= 0)
            Tick(chkPH[std::size_t(box)]);
    for (const QVariant& code : FamilyHistoryCodes)
        if (const int box = BoxOfCode(code, 8); box >= 0)
            Tick(chkFH[std::size_t(box)]);
    for (const QVariant& code : SocialHistoryCodes)
        if (const int box = BoxOfCode(code, 3); box >= 0)
            Tick(chkPSH[std::size_t(box)]);
    if (zq) {
        const auto flags = [](const std::array<QVariant, 4>& codes, int i) { return Flag(codes[std::size_t(i)]); };
        chart.ZQPastMedicalHistory->SetPastHistory(flags(PastHistoryCodes, 0), flags(PastHistoryCodes, 1),
                                                   flags(PastHistoryCodes, 2), flags(PastHistoryCodes, 3),
                                                   txtPastHistory->toPlainText());
        chart.ZQFamilyMedicalHistory->SetPastHistory(flags(FamilyHistoryCodes, 0), flags(FamilyHistoryCodes, 1),
                                                     flags(FamilyHistoryCodes, 2), flags(FamilyHistoryCodes, 3));
    }

    // Last, the clinical summary's personal information (its Refresh).
    Call(chart.procs.LoadPersonalInformation);
}

void ProfileTab::LoadPreviousAdmissions()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    // A failing read leaves the list as it was.
    db::Recordset rs = data::PreviousAdmissionRetrieve(core::Conn(), chart.txtPno->text());
    lvwPrevAdmissionList->clear();
    static const char* const columns[4] = {"Others", "Pasthistory", "PshOthers", "FinalDiagnosis"};
    while (!rs.IsEOF()) {
        auto* item = new QTreeWidgetItem(lvwPrevAdmissionList);
        item->setText(0, vb::Format(rs.Value(QStringLiteral("AdmDate")), QStringLiteral("General Date")));
        // Once the row is listed, a column that cannot be read stays empty.
        for (int i = 0; i < 4; ++i) {
            try {
                item->setText(i + 1, rs.Text(QString::fromLatin1(columns[i])));
            } catch (const std::exception&) {
            }
        }
        // A row that cannot be reached ends the list.
        try {
            rs.MoveNext();
        } catch (const std::exception&) {
            break;
        }
    }
}

} // namespace chart
