#include "chart/frmHtWt.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {

// What the boxes take while the unit filter is active: Backspace, ".", "/" and the digits. Tab passes too, so that
// the boxes are left from the keyboard.
bool MeasureKey(int keyAscii)
{
    return keyAscii == 8 || keyAscii == 9 || keyAscii == 46 || keyAscii == 47 || (keyAscii >= 48 && keyAscii <= 57);
}

} // namespace

frmHtWt::frmHtWt(frmFinal& chart, QWidget* parent) : QDialog(parent), chart_(&chart)
{
    setObjectName(QStringLiteral("frmHtWt"));
    setWindowTitle(QStringLiteral("Height and Weight Entry"));
    // No control box: the dialog is left by "&Close".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1[0] = ui::NewLabel(this, QStringLiteral("Height"), ui::Indexed("Label1", 0));
    Label1[1] = ui::NewLabel(this, QStringLiteral("Weight                   kg."), ui::Indexed("Label1", 1));
    for (int i = 0; i < 2; ++i) {
        txtHeight[std::size_t(i)] = ui::NewBox(this, ui::Indexed("txtHeight", i), 0, 6);
        Label1[std::size_t(i == 1 ? 0 : 1)]->setBuddy(txtHeight[std::size_t(i)]);
    }
    static const char* const captions[2] = {"&Save", "&Close"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[std::size_t(i)] = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        cmdOption[std::size_t(i)]->setText(QString::fromLatin1(captions[i]));
        cmdOption[std::size_t(i)]->setAutoDefault(false);
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    auto* grid = ui::Grid(this);
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(txtHeight[1], 0, 1);
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(txtHeight[0], 1, 1);
    grid->addLayout(ui::Cell({cmdOption[0], cmdOption[1]}), 2, 0, 1, 2, Qt::AlignRight);
    setTabOrder(txtHeight[1], txtHeight[0]);
    setTabOrder(txtHeight[0], cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);

    // The dialog sees every key first: the apostrophe goes window-wide, then each box keeps only what a height or
    // a weight is written with. Neither applies unless the unit filter is active.
    auto* keys = ui::KeyHook::OnWindow(this);
    connect(keys, &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
        if (filterActive_ && keyAscii == 39)
            keyAscii = 0;
    });
    for (QLineEdit* box : txtHeight) {
        auto* boxKeys = ui::KeyHook::OnWidget(box);
        connect(boxKeys, &ui::KeyHook::KeyPress, this, [this](int& keyAscii) {
            if (filterActive_ && !MeasureKey(keyAscii))
                keyAscii = 0;
        });
    }

    Form_Load();
}

void frmHtWt::Form_Load()
{
    txtHeight[1]->setText(chart_->txtHt->text());
    txtHeight[0]->setText(chart_->txtWt->text());
    OldHeight = txtHeight[1]->text();
    OldWeight = txtHeight[0]->text();
    const QString unit = core::AppParams.ERHeightUnit();
    Label1[0]->setText(QStringLiteral("Height") + QString(20, QLatin1Char(' ')) + unit);
    filterActive_ = unit.trimmed().toUpper() == QLatin1String("CM.");
    txtHeight[1]->setFocus();
}

void frmHtWt::cmdOption_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    Save();
}

void frmHtWt::Save()
{
    bool signedIn = false;
    if (!core::Guarded([&] { signedIn = core::RequireUserValidation(); }) || !signedIn || !chart_)
        return;
    const QString idNum = chart_->txtId->text();
    const QString height = txtHeight[1]->text();
    const QString weight = txtHeight[0]->text();
    const QString remarks = QStringLiteral("OLDH:") + OldHeight + QStringLiteral(" OLDW:") + OldWeight +
                            QStringLiteral(" NEWH:") + height + QStringLiteral(" NEWW:") + weight;
    // The values and their audit row go together: a log that fails takes the new values back with it, so the
    // header and the database never disagree about whether the change was made.
    try {
        db::Connection& c = core::Conn();
        db::Transaction transaction(c);
        data::SavePatientHeightWeight(c, idNum, height, weight);
        data::SaveStationLog(c, idNum.trimmed(), remarks, core::ValidatedUserID, core::StationCode);
        transaction.Commit();
    } catch (const std::exception& e) {
        core::Notify(core::ErrorDescription(e));
        return;
    }
    core::Notify(QStringLiteral("Height and Weight was succesfully updated."));
    chart_->txtHt->setText(height);
    chart_->txtWt->setText(weight);
    accept();
}

core::WindowValues ShowHtWt(const core::WindowValues&)
{
    frmFinal* chart = OpenChart();
    if (!chart)
        return {};
    frmHtWt window(*chart, chart);
    ui::ShowModal(window);
    return {};
}

} // namespace chart
