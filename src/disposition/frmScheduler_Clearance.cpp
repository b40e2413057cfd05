/*
 * Builds the clearance pop-up and writes the nurse's answers straight into the ClearanceValues
 * passed by reference, so that object must outlive the dialog. One lambda makes the four option
 * groups; two of them store their choice on toggling, and cmdExit_Click then gathers all four
 * groups and both texts and accepts. The accepted_ flag links that handler to closeEvent, which
 * turns down close requests until it is set. The constructor does not load earlier values into the
 * controls.
 */
#include "disposition/frmScheduler.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace disposition {

namespace {

constexpr quint32 kTeal = 0x00808000;

// 1 for the "( + )" option, 2 for the "( - )" one, 0 when neither is chosen.
int Choice(const std::array<QRadioButton*, 2>& options)
{
    return options[0]->isChecked() ? 1 : options[1]->isChecked() ? 2 : 0;
}

} // namespace

frmOthers::frmOthers(ClearanceValues& values, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), values_(values)
{
    setObjectName(QStringLiteral("frmOthers"));
    setModal(true);
    auto* border = ui::New<QFrame>(this, QStringLiteral("frmOthersBorder"));
    border->setFrameShape(QFrame::Box);

    auto* heading = ui::NewLabel(border, QStringLiteral("CLEARANCE DETAILS"));
    heading->setAlignment(Qt::AlignCenter);
    ui::SetBackColor(heading, kTeal);
    ui::SetForeColor(heading, 0xFFFFFF);
    heading->setAutoFillBackground(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setContentsMargins(0, 4, 0, 4);

    // Fills the member arrays and text pointers by reference, so the connections and the tab order
    // below can only come after the four calls. A null text means a group without a text box, and
    // textName is then not read.
    auto group = [&](const char* title, const char* name, const QString& word, std::array<QRadioButton*, 2>& options,
                     QTextEdit** text, const char* textName) {
        auto* frame = ui::NewFrame(border, QString::fromLatin1(name) + QStringLiteral("Frame"), QString::fromUtf8(title));
        // Each frame's two options exclude each other only.
        auto* exclusive = new QButtonGroup(frame);
        options[0] = ui::NewOption(frame, name, 0, word + QStringLiteral(" ( + )"));
        options[1] = ui::NewOption(frame, name, 1, word + QStringLiteral(" ( - )"));
        exclusive->addButton(options[0]);
        exclusive->addButton(options[1]);
        auto* layout = ui::Column(frame);
        auto* row = ui::Row();
        row->addWidget(options[0]);
        row->addWidget(options[1]);
        row->addStretch(1);
        layout->addLayout(row);
        if (text) {
            *text = ui::New<QTextEdit>(frame, QString::fromLatin1(textName));
            (*text)->setAcceptRichText(false);
            (*text)->setTabChangesFocus(true);
            (*text)->setFixedHeight(ui::TwipsToPixelsY(600));
            layout->addWidget(*text);
        }
        return frame;
    };
    QGroupBox* con = group("CON Clearance", "opt1", QStringLiteral("CON"), opt1, nullptr, nullptr);
    QGroupBox* cpp = group("CP/P Clearance", "opt4", QStringLiteral("CP/P"), opt4, nullptr, nullptr);
    QGroupBox* bo = group("B.O Clearance", "opt2", QStringLiteral("BO"), opt2, &txtBO, "txtBO");
    QGroupBox* blood = group("Blood Clearance", "opt3", QStringLiteral("BLOOD"), opt3, &txtBlood, "txtBlood");

    // A BO or BLOOD choice counts at once.
    for (int i = 0; i < 2; ++i) {
        // toggled fires for the option that goes off as well as the one that goes on. Changing BO
        // from ( + ) to ( - ) turns option 0 off, which is ignored, and option 1 on, which stores
        // 2.
        connect(opt2[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                values_.intOp2 = i + 1;
        });
        connect(opt3[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                values_.intOp3 = i + 1;
        });
    }

    cmdExit = new QPushButton(QStringLiteral("&Accept"), border);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Enter on an option presses this button; inside the two text boxes it starts a new line
    // instead.
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &frmOthers::cmdExit_Click);

    auto* grid = ui::Grid(nullptr);
    grid->addWidget(con, 0, 0);
    grid->addWidget(cpp, 0, 1);
    grid->addWidget(bo, 1, 0);
    grid->addWidget(blood, 1, 1);
    auto* inner = ui::Column(border);
    inner->addWidget(heading);
    inner->addLayout(grid);
    inner->addWidget(cmdExit, 0, Qt::AlignRight);
    auto* outer = ui::Column(this);
    // With no margin the border frame sits on the dialog's edge and stands in for the window frame
    // that the frameless flag removes.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);

    // Each call puts its second widget right after its first, so the calls form one chain and
    // their order matters. It follows the grid row by row, with each text after its own options.
    setTabOrder(opt1[0], opt1[1]);
    setTabOrder(opt1[1], opt4[0]);
    setTabOrder(opt4[0], opt4[1]);
    setTabOrder(opt4[1], opt2[0]);
    setTabOrder(opt2[0], opt2[1]);
    setTabOrder(opt2[1], txtBO);
    setTabOrder(txtBO, opt3[0]);
    setTabOrder(opt3[0], opt3[1]);
    setTabOrder(opt3[1], txtBlood);
    setTabOrder(txtBlood, cmdExit);

    ui::SetSizeTwips(this, 5925, 4260);
    // At its designed place inside the schedule request it belongs to (that patient's window), not at a place of
    // the screen where another window may stand.
    const QPoint at(ui::TwipsToPixelsX(180), ui::TwipsToPixelsY(4000));
    // A dialog is a window of its own, so move takes screen coordinates and the parent's point has
    // to be converted first.
    move(parent ? parent->mapToGlobal(at) : at);
}

void frmOthers::cmdExit_Click()
{
    // Choice returns 0 for a group without a choice, which fails the if: a stored 2 then stays 2,
    // while a chosen ( + ) replaces it with 1.
    for (auto [options, value] : {std::pair{&opt1, &values_.intOp1}, std::pair{&opt2, &values_.intOp2},
                                  std::pair{&opt3, &values_.intOp3}, std::pair{&opt4, &values_.intOp4}})
        if (const int choice = Choice(*options))
            *value = choice;
    // Unlike the choices, the texts are copied without a test, so an empty box empties the stored
    // text.
    values_.strBlood = txtBlood->toPlainText();
    values_.strBO = txtBO->toPlainText();
    // Set before accept(), so that a close event from here on passes the test in closeEvent.
    accepted_ = true;
    accept();
}

void frmOthers::keyPressEvent(QKeyEvent* event)
{
    // "&Accept" is the only way out.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Esc with reject() and end the pop-up before cmdExit_Click had
        // gathered the values.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOthers::closeEvent(QCloseEvent* event)
{
    // Stops closing by means other than Esc, such as the window system's own close command.
    if (!accepted_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace disposition
