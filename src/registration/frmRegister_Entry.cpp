// Key handling of the registration window's boxes: upper-case, plain, number and masked boxes, Enter moving along
// the window's tab order, and the boxes whose Enter does more (last name, temperature, birth date), with the
// membership validity of a seafarer's disembarkment date.

#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/ComponentObjects.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <exception>
#include <vector>

namespace registration {

namespace {

using core::AllUppers;
using core::Guarded;

const QString kDateMask = QStringLiteral("##/##/####");

// Letters typed become capitals, through the program's key filter (a local one when the program has none).
// The key filter of the number boxes: 0, Backspace, the full stop, the slash and the digits pass. Tab is the
// focus move, not a typed key, and passes too.
int NumberKey(int keyAscii)
{
    const bool kept = keyAscii == 0 || keyAscii == 8 || keyAscii == 9 || keyAscii == 46 || keyAscii == 47 ||
                      (keyAscii >= 48 && keyAscii <= 57);
    return kept ? keyAscii : 0;
}

// Month/day/year of a birth-date text as a calendar date (the separators of the mask, blanks around the parts
// ignored); std::nullopt when the parts do not form one.
std::optional<QDate> MaskedDate(const QString& text)
{
    static const QRegularExpression separator(QStringLiteral("[/-]"));
    const QStringList parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.at(i).trimmed();
        bool ok = false;
        numbers[i] = part.toInt(&ok);
        if (part.isEmpty() || !ok || part.startsWith(u'+') || part.startsWith(u'-'))
            return std::nullopt;
    }
    const QDate date(numbers[2], numbers[0], numbers[1]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString YearMonthDay(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.year(), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

// A masked date box whose every digit is typed and that forms a calendar date.
std::optional<QDate> CompleteDate(const ui::MaskedEdit& box)
{
    const QString text = box.Text();
    const QString mask = box.Mask().isEmpty() ? kDateMask : box.Mask();
    if (text.size() < mask.size())
        return std::nullopt;
    for (qsizetype i = 0; i < mask.size(); ++i)
        if (mask.at(i) == u'#' && !text.at(i).isDigit())
            return std::nullopt;
    return MaskedDate(text);
}

// A seafarer's membership lapses six calendar months after the disembarkment; when the later month is too short
// for the day, it lapses on the day after that month's end.
bool IsMembershipLapsed(const QDate& disembarked, const QDate& today)
{
    QDate limit = disembarked.addMonths(6);
    if (limit.day() != disembarked.day())
        limit = limit.addDays(1);
    return today >= limit;
}

} // namespace

// Enter moves on: the key is dropped and the focus goes from the box to the next one of the entry order. The move is
// made from the box itself, not from wherever the focus is: a box asked or a pick list that has just closed may
// not have given the window its focus back yet.
void frmRegister::MoveOn(QWidget* box, int& keyAscii)
{
    keyAscii = 0;
    MoveOnFrom(box);
}

void frmRegister::InstallFieldEntry()
{
    // Each key handler receives its box, so that Enter moves on from it.
    auto onKeyPress = [this](QWidget* box, auto handler) {
        if (box)
            connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, this,
                    [box, handler](int& keyAscii) { handler(box, keyAscii); });
    };
    auto upperCase = [this](QWidget* box, int& keyAscii) {
        if (keyAscii == 13)
            MoveOn(box, keyAscii);
        else
            keyAscii = AllUppers(keyAscii);
    };
    auto plain = [this](QWidget* box, int& keyAscii) {
        if (keyAscii == 13)
            MoveOn(box, keyAscii);
    };
    // The number boxes take Enter before their filter, so that the Enter chain goes on through them.
    auto number = [this](QWidget* box, int& keyAscii) {
        if (keyAscii == 13)
            MoveOn(box, keyAscii);
        else
            keyAscii = NumberKey(keyAscii);
    };

    for (QWidget* box : std::initializer_list<QWidget*>{
             txtBirthPlace, txtOccupation, txtStreet, txtBarangay, txtEducAttainment, txtEmergencyName,
             txtEmergencyAddress, txtEmergencyReltoPx, txtInformantName, txtInformantAddress, txtInformantRelation,
             txtSpousename, txtSpouseAddress, txtSpouseEmployer, txtSpouseEmployerAddress, txtFather,
             txtFatherAddress, txtMother, txtMotherAddress, txtWeight, txtReferred, txtChief, txtEmployer,
             txtEmployerAddress, txtDependent, txtSeafarer, txtTrauma[0], txtTrauma[1], txtTrauma[2], txtTrauma[3],
             txtBedNumber})
        onKeyPress(box, upperCase);
    for (QWidget* box : std::initializer_list<QWidget*>{
             txtTelNo, txtMobile, txtEmail, txtEmergencyTelNo, txtSpouseTelNo, txtSpouseEmail, txtSpouseEmployerTelNo,
             txtSpouseEmployerFax, txtFatherTelNo, txtMotherTelNo, txtBP, txtOxygenSat, txtPulse, txtRespiratory,
             txtHeight, txtWaist, txtLOANum, txtEmployerTelNo, txtEmployerFax, txtEmployerEmail,
             // the boxes without key rules of their own: Enter goes on through them too, the read-only hospital
             // numbers included, so that the chain never stops in the middle of the window
             txtBirth, txtInformantContact, txtHospital[0], txtHospital[2], txtHospital[3], txtApprovalNo,
             txtPosition, txtHMOInsurance, txtPHIC, txtSCcard, txtPWDCard})
        onKeyPress(box, plain);
    for (QWidget* box : std::initializer_list<QWidget*>{txtHousehold, txtActionSlipNo, dtpEmbarkment})
        onKeyPress(box, number);
    onKeyPress(txtTemperature, [this](QWidget*, int& keyAscii) { txtTemperature_KeyPress(keyAscii); });
    for (int i = 0; i < int(txtName.size()); ++i)
        onKeyPress(txtName[i], [this, i](QWidget*, int& keyAscii) { txtName_KeyPress(i, keyAscii); });

    // The birth date acts on the key-down of Enter; the Enter itself types nothing into the box.
    if (mskBirthDate) {
        ui::KeyHook* hook = ui::KeyHook::OnWidget(mskBirthDate);
        connect(hook, &ui::KeyHook::KeyDown, this, &frmRegister::mskBirthDate_KeyDown);
        connect(hook, &ui::KeyHook::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == 13)
                keyAscii = 0;
        });
    }
    for (ui::MaskedEdit* box : {dtpEmbarkment, dtpdisEmbarkment})
        if (box && box->Mask().isEmpty())
            box->SetMask(kDateMask);
    if (dtpdisEmbarkment)
        connect(dtpdisEmbarkment, &QLineEdit::textChanged, this, &frmRegister::dtpdisEmbarkment_Change);

    // Maximum lengths of the boxes that have one.
    const std::pair<QLineEdit*, int> lengths[] = {
        {txtWeight, 5},      {txtBP, 7},     {txtOxygenSat, 7},    {txtPulse, 7}, {txtRespiratory, 7},
        {txtHeight, 5},      {txtWaist, 5},  {txtTemperature, 5},  {txtApprovalNo, 100}, {txtPHIC, 50},
    };
    for (const auto& [box, length] : lengths)
        if (box)
            box->setMaxLength(length);
    // The several-line boxes leave Tab to the focus move.
    for (QPlainTextEdit* box : {txtChief, txtAdmDiagnosis})
        if (box)
            box->setTabChangesFocus(true);
    // The doctors' names are shown only: Tab passes them by.
    for (int i = 5; i <= 9; ++i)
        if (txtDoctor[i]) {
            txtDoctor[i]->setReadOnly(true);
            txtDoctor[i]->setFocusPolicy(Qt::ClickFocus);
        }
}

void frmRegister::txtName_KeyPress(int index, int& keyAscii)
{
    if (keyAscii != 13) {
        keyAscii = AllUppers(keyAscii);
        return;
    }
    if (index == 0 && txtHospital[0] && txtHospital[0]->text().isEmpty() && RegSearchPending) {
        keyAscii = 0;
        Guarded([this] { cmdSearch_Click(); });
        return;
    }
    MoveOn(txtName[index], keyAscii);
}

void frmRegister::txtTemperature_KeyPress(int& keyAscii)
{
    if (keyAscii != 13) {
        keyAscii = NumberKey(keyAscii);
        return;
    }
    keyAscii = 0;
    double value = 0;
    try {
        value = vb::Val(txtTemperature->text());
    } catch (const std::exception&) {
        value = 0; // beyond any reading: asked like an empty box
    }
    if (value < 37.0 || value > 42.0) {
        const ui::Answer answer = ui::MsgBox(QStringLiteral("Is this entry correct?"), ui::Buttons::YesNo,
                                             ui::Icon::Question, QStringLiteral("Confirmation"));
        if (answer != ui::Answer::Yes) {
            txtTemperature->setFocus();
            return;
        }
        // Yes: the entry stands and the nurse goes on.
        MoveOnFrom(txtTemperature);
        return;
    }
    MoveOn(txtTemperature, keyAscii);
}

bool frmRegister::IsValidBirthDate()
{
    QString text = BirthDateText();
    return IsValidBirthDate(text);
}

QString frmRegister::BirthDateText() const
{
    const QString typed = mskBirthDate->Text();
    if (const std::optional<QDate> date = MaskedDate(typed))
        return date->toString(QStringLiteral("MM/dd/yyyy"));
    return QString(typed).replace(u'-', u'/');
}

bool frmRegister::IsValidBirthDate(QString& text)
{
    core::RefreshServerDate();
    const std::optional<QDate> date = MaskedDate(text);
    if (!date)
        return false;
    text = YearMonthDay(*date);
    const QString today = YearMonthDay(core::ServerNow.date());
    return text <= today && text > QStringLiteral("1800/01/01") && date->year() > 1800;
}

void frmRegister::mskBirthDate_KeyDown(int& keyCode, int)
{
    if (keyCode != 13)
        return;
    Guarded([this] {
        int moveOn = 13;
        if (mskBirthDate->IsEmptyMask()) {
            // No date typed: the age is typed instead.
            txtBirth->setEnabled(true);
            txtBirth->setReadOnly(false);
            MoveOn(mskBirthDate, moveOn);
            return;
        }
        QString typed = BirthDateText();
        if (!IsValidBirthDate(typed)) {
            core::Notify(QStringLiteral("You have entered an invalid birthdate."), ui::Icon::Critical);
            mskBirthDate->setFocus();
            return;
        }
        const QDate born = *MaskedDate(BirthDateText());
        const qint64 age = born.daysTo(core::ServerNow.date()) / 365;
        txtBirth->setText(QString::number(age));
        txtBirth->setEnabled(false);
        txtBirth->setReadOnly(true);
        grpSenior->setValue(age > 59 ? 0 : 1, true);
        MoveOn(mskBirthDate, moveOn);
    });
}

void frmRegister::dtpdisEmbarkment_Change()
{
    // An incomplete date changes nothing, so the server's date is read only once the date is whole.
    const std::optional<QDate> disembarked = CompleteDate(*dtpdisEmbarkment);
    if (!disembarked)
        return;
    Guarded([this, disembarked] {
        core::RefreshServerDate();
        lblValidity->setVisible(IsMembershipLapsed(*disembarked, core::ServerNow.date()));
    });
}

} // namespace registration
