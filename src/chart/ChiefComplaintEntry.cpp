/*
 * Builds the rows of code box, look-up button and description in the chart's chief complaints
 * frame and turns what is typed there into checked codes. Enter and the button both end in
 * txtChiefID_KeyPress, which asks the program's shared code look-up and writes code and
 * description back into the row. The values live only in the widgets, so the accessors read and
 * write these directly, without a search. The part also hooks the header's patient name box, which
 * it does not create.
 */
#include "chart/ChiefComplaintEntry.h"

#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <QChar>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace chart {

namespace {

// The chief complaints are the other-revenue items of this section of the code look-up.
const QString kChiefComplaintSection = QStringLiteral("AA");

components::clsCodeSearch& CodeSearch()
{
    // Throws rather than returning null; txtChiefID_KeyPress calls this inside its try, so a
    // look-up not yet created ends in a message box with the row unchanged.
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

} // namespace

ChiefComplaintEntry::ChiefComplaintEntry(frmFinal& chart) : ChartPart(chart)
{
    QGroupBox* frame = chart.fraChiefComplaints;
    auto* grid = ui::Grid(frame);
    for (int i = 0; i < CodeCount; ++i) {
        lblNumber[i] = ui::NewLabel(frame, QStringLiteral("%1.").arg(i + 1), ui::Indexed("lblNumber", i));
        txtChiefID[i] = ui::NewBox(frame, ui::Indexed("txtChiefID", i), 800);
        // Columns count from 1 and the arrays from 0: box 0 belongs to ChiefComplaintID1, box 2 to
        // ChiefComplaintID3.
        core::LimitToColumn(txtChiefID[i], QStringLiteral("PATIENT_DATA..tbOutPatientHistory.ChiefComplaintID%1").arg(i + 1));
        lblNumber[i]->setBuddy(txtChiefID[i]);
        cmdChiefIDSearch[i] = ui::NewLookupButton(frame, ui::Indexed("cmdChiefIDSearch", i));
        // Enter in the box does what the button does, so Tab goes from code box to code box.
        cmdChiefIDSearch[i]->setFocusPolicy(Qt::NoFocus);
        lblChiefID[i] = ui::NewDescription(frame, ui::Indexed("lblChiefID", i));
        grid->addWidget(lblNumber[i], i, 0);
        grid->addWidget(txtChiefID[i], i, 1);
        grid->addWidget(cmdChiefIDSearch[i], i, 2);
        grid->addWidget(lblChiefID[i], i, 3);

        // The handler gets the key by reference, so it can change it or use it up. The connection
        // ends with frame, not with this part, so the part must live as long as frame can send
        // keys.
        QObject::connect(ui::KeyHook::OnWidget(txtChiefID[i]), &ui::KeyHook::KeyPress, frame,
                [this, i](int& keyAscii) { txtChiefID_KeyPress(i, keyAscii); });
        QObject::connect(cmdChiefIDSearch[i], &QPushButton::clicked, frame, [this, i] { cmdChiefIDSearch_Click(i); });
    }
    txtChief = ui::New<QPlainTextEdit>(frame, QStringLiteral("txtChief"));
    txtChief->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Otherwise Tab would type a tab character here instead of leaving the box.
    txtChief->setTabChangesFocus(true);
    txtChief->setMinimumHeight(ui::TwipsToPixelsY(600));
    grid->addWidget(txtChief, CodeCount, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    QObject::connect(ui::KeyHook::OnWidget(chart.txtPatient), &ui::KeyHook::KeyPress, frame,
                     [this](int& keyAscii) { txtPatient_KeyPress(keyAscii); });
}

QString ChiefComplaintEntry::ChiefText() const { return txtChief->toPlainText(); }

void ChiefComplaintEntry::SetChiefText(const QString& text) { txtChief->setPlainText(text); }

ChiefComplaintEntry::Texts ChiefComplaintEntry::Codes() const
{
    Texts codes;
    for (int i = 0; i < CodeCount; ++i)
        codes[i] = txtChiefID[i]->text().trimmed();
    return codes;
}

ChiefComplaintEntry::Texts ChiefComplaintEntry::Descriptions() const
{
    Texts descriptions;
    for (int i = 0; i < CodeCount; ++i)
        descriptions[i] = lblChiefID[i]->text();
    return descriptions;
}

// Takes descriptions without the leading blank, since it adds one itself: "Fever" shows as "
// Fever", and passing in what Descriptions returns would give two blanks. No code is checked here.
void ChiefComplaintEntry::SetCodes(const Texts& codes, const Texts& descriptions)
{
    for (int i = 0; i < CodeCount; ++i) {
        txtChiefID[i]->setText(codes[i]);
        lblChiefID[i]->setText(descriptions[i].isEmpty() ? QString() : u' ' + descriptions[i]);
    }
}

void ChiefComplaintEntry::Clear()
{
    txtChief->clear();
    SetCodes({}, {});
}

void ChiefComplaintEntry::txtChiefID_KeyPress(int index, int& keyAscii)
{
    if (index < 0 || index >= CodeCount)
        return;
    QLineEdit* box = txtChiefID[index];
    QLabel* label = lblChiefID[index];
    try {
        if (keyAscii == 13) {
            components::clsCodeSearch& search = CodeSearch();
            // Set before each search because the look-up is shared and may still hold another
            // section.
            search.setOtherSectionID(kChiefComplaintSection);
            if (!search.SearchListing(box->text().trimmed(), components::clsCodeSearch::OtherRevenueKind)) {
                // The box keeps what was typed and the focus; the Enter goes on to the box.
                core::Notify(QStringLiteral("Chief complaint code does not exist."));
                return;
            }
            box->setText(search.OtherRevenueRecord().ResultCode);
            label->setText(u' ' + search.OtherRevenueRecord().OtherRevenue);
            keyAscii = 0;
            ui::SendKeys(box, QStringLiteral("{TAB}"));
            return;
        }
        if (keyAscii == 39)
            keyAscii = 96;
        // The key is not used up: it still goes on to the box, which is empty by then and has
        // nothing left to delete.
        if (keyAscii == 8) {
            // A code is removed whole, never shortened.
            label->clear();
            box->clear();
        }
    } catch (const std::exception& e) {
        const auto* dbError = dynamic_cast<const db::Error*>(&e);
        ui::MsgBox(QString::number(dbError ? dbError->NativeCode() : 0) + QStringLiteral(" txtChiefID_KeyPress  ") +
                       core::ErrorDescription(e),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

void ChiefComplaintEntry::cmdChiefIDSearch_Click(int index)
{
    int keyAscii = 13;
    txtChiefID_KeyPress(index, keyAscii);
}

void ChiefComplaintEntry::txtPatient_KeyPress(int& keyAscii)
{
    // Control keys such as Backspace (8) and Enter (13) pass unchanged.
    if (keyAscii < 32)
        return;
    // Upper case can be longer than one character, as "ß" becomes "SS"; keyAscii carries only one,
    // so such a letter stays as typed. A plain "a" goes from 97 to 65.
    const QString upper = QString(QChar(char16_t(keyAscii))).toUpper();
    if (upper.size() == 1)
        keyAscii = upper.at(0).unicode();
}

std::unique_ptr<ChartPart> MakeChiefComplaintEntry(frmFinal& chart)
{
    return std::make_unique<ChiefComplaintEntry>(chart);
}

} // namespace chart
