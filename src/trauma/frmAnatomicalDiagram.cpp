/*
 * Runs the drawing window for a patient's body diagram: two drawing boxes lie in a stack, and one
 * strip of tools, colours and widths serves both. The constructor builds the controls, and the
 * first show event loads the stored views or body pictures, once the caller has set the patient.
 * The chosen tool is kept as a string, and the pointer and key handlers branch on it. Lines,
 * rectangles and ovals are previewed as rubber bands and drawn on release, freehand strokes are
 * drawn while the pointer moves, and typed text lives in a label until it is committed to the
 * picture.
 */
#include "trauma/frmAnatomicalDiagram.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "platform/ui/DrawingSurface.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "trauma/frmIncident.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace trauma {

namespace {

// The width dots, in twips of the dot frame: the dot's own place and size, the ranges a press hits it in, where
// the marker square goes, and the width and text size it chooses.
struct Dot {
    int left, top, size;
    int rowFrom, rowTo;
    int columnFrom, columnTo;
    int markerLeft, markerTop;
    int penWidth;
    double textSize;
};
// Entries 0 to 3 are the upper row and 4 to 7 the lower one; FraOptDot_MouseDown takes each row's
// range from its first entry. The pen width must stay the entry's index plus one, because PenWidth
// is computed that way. The ranges leave gaps of 30 twips, such as 360 to 390 across, where a
// press picks no new dot.
constexpr Dot kDots[8] = {
    {150, 300, 30, 180, 420, 120, 360, 50, 180, 1, 8.25},
    {420, 300, 45, 180, 420, 390, 630, 320, 180, 2, 10.25},
    {660, 300, 60, 180, 420, 660, 900, 590, 180, 3, 12.25},
    {930, 300, 75, 180, 420, 930, 1170, 860, 180, 4, 14.25},
    {120, 540, 90, 450, 750, 120, 360, 50, 450, 5, 16.25},
    {390, 540, 105, 450, 750, 390, 630, 320, 450, 6, 18.25},
    {630, 540, 120, 450, 750, 660, 900, 590, 450, 7, 20.25},
    {900, 540, 135, 450, 750, 930, 1170, 860, 450, 8, 24.25},
};
constexpr int kMarkerSize = 255;

// The window's own font for typed text.
const QString kTextFace = QStringLiteral("MS Sans Serif");

// Whole pixels, halves to the even number.
double RoundEven(double value) { return std::nearbyint(value); }

// The hot spot lies 2 pixels in and 29 down in the icon; that point's position is what the drawing
// boxes receive.
QCursor PointerOf(PointerIcon icon) { return QCursor(QPixmap::fromImage(DrawPointerIcon(icon)), 2, 29); }

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false); // Enter presses nothing by itself
    return button;
}

// Draws the small picture in code, so no image file is needed. A name that matches none of the
// branches gives an empty, transparent icon.
QIcon ToolIcon(const char* tool)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const QByteArray t(tool);
    if (t == "Eraser") {
        p.setBrush(QColor(240, 170, 180));
        p.drawRect(4, 6, 12, 8);
    } else if (t == "Text") {
        QFont f(QStringLiteral("Serif"), 11, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
    } else if (t == "Pencil") {
        p.drawLine(4, 16, 15, 5);
        p.drawLine(4, 16, 6, 12);
    } else if (t == "Line") {
        p.drawLine(3, 17, 17, 3);
    } else if (t == "Oval") {
        p.drawEllipse(2, 5, 16, 10);
    } else if (t == "Rectangle") {
        p.drawRect(3, 5, 14, 10);
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// The eight width dots on their frame, with the marker square behind the chosen one. A press is handed to the
// window in twips of the frame.
class DotFrame : public QFrame {
public:
    // The frame keeps no choice of its own: it paints from the window's DotMarker and DotColor and
    // passes presses back, so the window must outlive it.
    explicit DotFrame(frmAnatomicalDiagram* window, QWidget* parent) : QFrame(parent), window_(window)
    {
        setObjectName(QStringLiteral("FraOptDot"));
        setFrameShape(QFrame::StyledPanel);
        setFixedSize(ui::TwipsToPixelsX(1155), ui::TwipsToPixelsY(765));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPoint m = window_->DotMarker;
        // The marker is painted first so that the chosen dot, which is white, shows on top of the
        // dark blue square.
        p.fillRect(QRect(ui::TwipsToPixelsX(m.x()), ui::TwipsToPixelsY(m.y()), ui::TwipsToPixelsX(kMarkerSize),
                         ui::TwipsToPixelsY(kMarkerSize)),
                   QColor(0, 0, 128));
        for (int i = 0; i < 8; ++i) {
            const Dot& d = kDots[i];
            // At 15 twips to the pixel the first dot, 30 twips, is just 2 pixels; the lower limit
            // keeps it visible where the conversion gives less.
            const QRectF r(ui::TwipsToPixelsX(d.left), ui::TwipsToPixelsY(d.top),
                           qMax(2, ui::TwipsToPixelsX(d.size)), qMax(2, ui::TwipsToPixelsY(d.size)));
            p.setPen(window_->DotColor[std::size_t(i)]);
            p.setBrush(window_->DotColor[std::size_t(i)]);
            // The fourth dot is drawn as a square, the others as circles.
            if (i == 3)
                p.drawRect(r);
            else
                p.drawEllipse(r);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Pixels are turned back into twips because the hit ranges in kDots are in twips.
        window_->FraOptDot_MouseDown(event->button(), ui::PixelsToTwipsX(int(event->position().x())),
                                     ui::PixelsToTwipsY(int(event->position().y())));
    }

private:
    frmAnatomicalDiagram* window_;
};

// Builds the controls but loads no picture: the patient's sex and numbers are set after
// construction, and Form_Load, run from the first show event, needs them.
frmAnatomicalDiagram::frmAnatomicalDiagram(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAnatomicalDiagram"));
    setWindowTitle(QStringLiteral("Trauma Diagram"));
    setModal(true);
    DotColor.fill(Qt::black);

    // Must come first, as the layout and the tab order below use the strip and its buttons.
    BuildStrip();

    // Both drawing boxes lie at the same place; a scroll area keeps them whole on a small screen.
    Picture1 = new ui::DrawingSurface(QSize(BoxWidth, BoxHeight));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ui::DrawingSurface(QSize(BoxWidth, BoxHeight));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    ViewStack = new QStackedWidget;
    ViewStack->addWidget(Picture1);
    ViewStack->addWidget(Picture2);
    // The fixed size keeps one box pixel equal to one picture pixel: a small window scrolls the
    // stack instead of squeezing it.
    ViewStack->setFixedSize(BoxWidth, BoxHeight);
    Views = new QScrollArea(this);
    Views->setObjectName(QStringLiteral("Views"));
    Views->setWidget(ViewStack);
    Views->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the keyboard focus away from the scroll area; typed characters have to reach the
    // drawing box.
    Views->setFocusPolicy(Qt::NoFocus);
    ConnectBox(Picture1);
    ConnectBox(Picture2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    column->addWidget(Picture3);
    column->addWidget(Views, 1);

    Timer1 = new QTimer(this);
    // Half a second with the caret and half a second without, so a full blink takes one second.
    // Form_Load starts the timer.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmAnatomicalDiagram::Timer1_Timer);

    // The keys of the buttons kept out of sight: the colours and the eight widths.
    auto addKey = [this](const QKeySequence& key, std::function<void()> action) {
        // The shortcuts belong to the window because Qt does not act on the shortcut of a hidden
        // button, while click() still works on one.
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    addKey(QKeySequence(Qt::ALT | Qt::Key_B), [this] { btnBlack1->click(); });
    // The digit keys have consecutive codes, so i = 0 gives Alt+1 and i = 7 gives Alt+8.
    for (int i = 0; i < 8; ++i)
        addKey(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), [this, i] { cmdDot[std::size_t(i)]->click(); });

    setTabOrder(btnEraser1, btnText1);
    setTabOrder(btnText1, btnPencil1);
    setTabOrder(btnPencil1, btnLine);
    setTabOrder(btnLine, cmdOval);
    setTabOrder(cmdOval, cmdRectangle);
    setTabOrder(cmdRectangle, cmdColorPicker);
    setTabOrder(cmdColorPicker, cmdClear);
    setTabOrder(cmdClear, cmdFrontBack);
    setTabOrder(cmdFrontBack, cmdSide);
    setTabOrder(cmdSide, cmdIncident);
    setTabOrder(cmdIncident, cmdSave);
    setTabOrder(cmdSave, cmdSavePrintClose);
    setTabOrder(cmdSavePrintClose, cmdPrintFrontBack);
    setTabOrder(cmdPrintFrontBack, cmdPrintSide);
    setTabOrder(cmdPrintSide, cmdExit);
    setTabOrder(cmdExit, Picture1);
    setTabOrder(Picture1, Picture2);

    // The design's client area, 15,060 by 12,420 twips, as far as the screen allows.
    resize(ui::TwipsToPixelsX(15060), ui::TwipsToPixelsY(12420));
}

frmAnatomicalDiagram::~frmAnatomicalDiagram() = default;

// Runs before Picture1 and Picture2 exist, so it may create, place and connect controls but must
// not trigger their handlers, many of which use the boxes.
void frmAnatomicalDiagram::BuildStrip()
{
    Picture3 = new QFrame(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::StyledPanel);
    // Two rows, so that the strip fits a small screen: the tools and the views, then saving, printing and leaving.
    auto* rows = new QVBoxLayout(Picture3);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(6);
    rows->addLayout(strip);

    // The tools under their heading.
    auto* toolsColumn = new QVBoxLayout;
    toolsColumn->setSpacing(1);
    Label3 = new QLabel(QStringLiteral(" Drawing Tools"), Picture3);
    Label3->setObjectName(QStringLiteral("Label3"));
    toolsColumn->addWidget(Label3);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(2);
    // Takes the member pointer by reference and fills it in. The tool's name picks the icon and
    // becomes the tooltip, which tells more than the one-letter caption.
    auto toolButton = [&](QPushButton*& button, const char* caption, const char* name, const char* tool,
                          void (frmAnatomicalDiagram::*handler)()) {
        button = NewButton(Picture3, QString::fromLatin1(caption), name);
        button->setIcon(ToolIcon(tool));
        button->setToolTip(QString::fromLatin1(tool));
        connect(button, &QPushButton::clicked, this, handler);
        tools->addWidget(button);
    };
    toolButton(btnEraser1, "&E", "btnEraser1", "Eraser", &frmAnatomicalDiagram::btnEraser1_Click);
    toolButton(btnText1, "&T", "btnText1", "Text", &frmAnatomicalDiagram::btnText1_Click);
    toolButton(btnPencil1, "&D", "btnPencil1", "Pencil", &frmAnatomicalDiagram::btnPencil1_Click);
    toolButton(btnLine, "&L", "btnLine", "Line", &frmAnatomicalDiagram::btnLine_Click);
    toolButton(cmdOval, "&O", "cmdOval", "Oval", &frmAnatomicalDiagram::cmdOval_Click);
    toolButton(cmdRectangle, "&R", "cmdRectangle", "Rectangle", &frmAnatomicalDiagram::cmdRectangle_Click);
    toolsColumn->addLayout(tools);
    strip->addLayout(toolsColumn);

    // The colour: the swatch over its button; black and red are reached by their keys only.
    auto* colorColumn = new QVBoxLayout;
    colorColumn->setSpacing(1);
    shColor = new QFrame(Picture3);
    shColor->setObjectName(QStringLiteral("shColor"));
    shColor->setFrameShape(QFrame::Box);
    // Qt fills a child frame with its own background colour only when this is on; without it the
    // swatch could stay blank.
    shColor->setAutoFillBackground(true);
    shColor->setFixedSize(ui::TwipsToPixelsX(495), ui::TwipsToPixelsY(255));
    ui::SetBackColor(shColor, ui::vbBlack);
    cmdColorPicker = NewButton(Picture3, QStringLiteral("&C"), "cmdColorPicker");
    cmdColorPicker->setToolTip(QStringLiteral("Colour"));
    connect(cmdColorPicker, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdColorPicker_Click);
    colorColumn->addWidget(shColor);
    colorColumn->addWidget(cmdColorPicker);
    strip->addLayout(colorColumn);
    btnBlack1 = NewButton(Picture3, QStringLiteral("B"), "btnBlack1");
    btnRed1 = NewButton(Picture3, QStringLiteral("R"), "btnRed1");
    // Hidden buttons still carry out click(), so they can hold the handlers without taking room on
    // the strip.
    btnBlack1->hide();
    btnRed1->hide();
    connect(btnBlack1, &QPushButton::clicked, this, &frmAnatomicalDiagram::btnBlack1_Click);
    connect(btnRed1, &QPushButton::clicked, this, &frmAnatomicalDiagram::btnRed1_Click);

    FraOptDot = new DotFrame(this, Picture3);
    strip->addWidget(FraOptDot);
    for (int i = 0; i < 8; ++i) {
        QPushButton* dot = NewButton(Picture3, QStringLiteral("%1").arg(i + 1), "cmdDot");
        // The eight buttons share one object name, and this property tells them apart. The handler
        // gets its number from the captured i instead.
        dot->setProperty("index", i);
        dot->hide();
        connect(dot, &QPushButton::clicked, this, [this, i] { cmdDot_Click(i); });
        cmdDot[std::size_t(i)] = dot;
    }

    cmdClear = NewButton(Picture3, QStringLiteral("&Clear"), "cmdClear");
    connect(cmdClear, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdClear_Click);
    strip->addWidget(cmdClear);

    // The view buttons, one over the other; the incident button opens the second row.
    auto* viewGrid = new QGridLayout;
    viewGrid->setSpacing(2);
    cmdFrontBack = NewButton(Picture3, QStringLiteral("&Front and Back"), "cmdFrontBack");
    cmdSide = NewButton(Picture3, QStringLiteral("&Left and Right"), "cmdSide");
    cmdIncident = NewButton(Picture3, QStringLiteral("INCIDENT DETAILS"), "cmdIncident");
    connect(cmdFrontBack, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdFrontBack_Click);
    connect(cmdSide, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdSide_Click);
    connect(cmdIncident, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdIncident_Click);
    viewGrid->addWidget(cmdFrontBack, 0, 0);
    viewGrid->addWidget(cmdSide, 1, 0);
    strip->addLayout(viewGrid);
    strip->addStretch(1);

    // Saving, printing and leaving.
    auto* closeRow = new QHBoxLayout;
    closeRow->setSpacing(4);
    cmdSave = NewButton(Picture3, QStringLiteral("&Save && Close"), "cmdSave");
    cmdSavePrintClose = NewButton(Picture3, QStringLiteral("S&ave Print && Close"), "cmdSavePrintClose");
    cmdPrintFrontBack = NewButton(Picture3, QStringLiteral("Print Front and Back Views Only"), "cmdPrintFrontBack");
    cmdPrintSide = NewButton(Picture3, QStringLiteral("Print Side Views Only"), "cmdPrintSide");
    cmdExit = NewButton(Picture3, QStringLiteral("E&xit"), "cmdExit");
    connect(cmdSave, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdSave_Click);
    connect(cmdSavePrintClose, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdSavePrintClose_Click);
    connect(cmdPrintFrontBack, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdPrintFrontBack_Click);
    connect(cmdPrintSide, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdPrintSide_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmAnatomicalDiagram::cmdExit_Click);
    closeRow->addWidget(cmdIncident);
    closeRow->addStretch(1);
    for (QPushButton* button : {cmdSave, cmdSavePrintClose, cmdPrintFrontBack, cmdPrintSide, cmdExit})
        closeRow->addWidget(button);
    rows->addLayout(closeRow);
}

// Each connection captures its box, so one set of handlers serves both views. Press and release
// pass on the button that changed, while a move passes on the buttons held down.
void frmAnatomicalDiagram::ConnectBox(ui::DrawingSurface* box)
{
    connect(box, &ui::DrawingSurface::pressed, this,
            [this, box](Qt::MouseButton button, Qt::MouseButtons, QPointF p) { Box_MouseDown(box, button, p.x(), p.y()); });
    connect(box, &ui::DrawingSurface::moved, this,
            [this, box](Qt::MouseButtons buttons, QPointF p) { Box_MouseMove(box, buttons, p.x(), p.y()); });
    connect(box, &ui::DrawingSurface::released, this,
            [this, box](Qt::MouseButton button, Qt::MouseButtons, QPointF p) { Box_MouseUp(box, button, p.x(), p.y()); });
    connect(box, &ui::DrawingSurface::typed, this, [this, box](int character) { Box_KeyPress(box, character); });
}

void frmAnatomicalDiagram::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again. Loading a second time would paint
    // the stored views over what the nurse has drawn since.
    if (loaded_)
        return;
    loaded_ = true;
    // As large as the design where the screen allows; the views scroll inside a smaller window.
    const QSize room = ui::AvailableArea(this).size() - (frameGeometry().size() - geometry().size());
    // The lower limit is applied last, so on a very small screen the layout's minimum wins over
    // the available space.
    resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    ui::CenterOnScreen(this);
    Form_Load();
}

// Esc closes nothing: it would throw away the drawing without a question.
void frmAnatomicalDiagram::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The site is asked before the sex, so JUB and ZQ show one picture for both sexes. Elsewhere the
// sex must be exactly "F" or "M"; a blank or other text gives None, and nothing is painted.
BodyPicture frmAnatomicalDiagram::FrontBodyPicture() const
{
    if (core::AtSite("JUB"))
        return BodyPicture::JUBHead;
    if (core::AtSite("ZQ"))
        return BodyPicture::Vorsand;
    if (PatientSex == QLatin1String("F"))
        return BodyPicture::FemaleFrontBack;
    if (PatientSex == QLatin1String("M"))
        return BodyPicture::MaleFrontBack;
    return BodyPicture::None;
}

// Mirrors FrontBodyPicture for the second box. ZQ has None here because it works with a single
// view.
BodyPicture frmAnatomicalDiagram::SideBodyPicture() const
{
    if (core::AtSite("JUB"))
        return BodyPicture::JUBFrontBack;
    if (core::AtSite("ZQ"))
        return BodyPicture::None;
    if (PatientSex == QLatin1String("F"))
        return BodyPicture::FemaleSides;
    if (PatientSex == QLatin1String("M"))
        return BodyPicture::MaleSides;
    return BodyPicture::None;
}

// Paints the body picture over what the box holds, which is how cmdClear_Click removes a drawing.
// None leaves the box as it is.
void frmAnatomicalDiagram::PaintBodyPicture(ui::DrawingSurface* box, BodyPicture picture)
{
    if (picture == BodyPicture::None)
        return;
    const QImage image = DrawBodyPicture(picture);
    // This picture takes an area of 800 by 550 from the top left corner; the others are stretched
    // over the whole box.
    if (picture == BodyPicture::Vorsand)
        box->PaintPicture(image, QRectF(0, 0, 800, 550));
    else
        box->PaintPicture(image, QRectF(0, 0, BoxWidth, BoxHeight));
}

// The opening: the stored views or the body pictures, then the tools as they start. A step that fails is passed
// over and the next one runs.
void frmAnatomicalDiagram::Form_Load()
{
    setCursor(Qt::ArrowCursor);
    ViewStack->setCurrentWidget(Picture1);
    // Used where no stored view could be loaded. The picture becomes the surface's background and
    // is also painted on it, whereas clearing later only paints.
    auto showBodyPicture = [this](ui::DrawingSurface* box, BodyPicture picture) {
        if (picture == BodyPicture::None)
            return;
        box->SetBackgroundPicture(DrawBodyPicture(picture));
        PaintBodyPicture(box, picture);
    };
    if (!core::AtSite("ZQ")) {
        if (core::AtSite("JUB")) {
            cmdFrontBack->setText(QStringLiteral("Head"));
            cmdSide->setText(QStringLiteral("Front and Back"));
            cmdPrintFrontBack->setText(QStringLiteral("Print Head Only"));
            cmdPrintSide->setText(QStringLiteral("Print Front and Back Only"));
        }
        // The two file names are the keys of the stored rows, so they must match the names the
        // views are saved under.
        if (!LoadOnePictureFromDBOnly(Picture1, QStringLiteral("ER_frontback")))
            showBodyPicture(Picture1, FrontBodyPicture());
        if (!LoadOnePictureFromDBOnly(Picture2, QStringLiteral("ER_side")))
            showBodyPicture(Picture2, SideBodyPicture());
    } else {
        // With one view there is nothing to switch to and nothing to print separately, so these
        // four buttons go and Picture1 stays in front.
        cmdPrintFrontBack->hide();
        cmdPrintSide->hide();
        cmdSide->hide();
        cmdFrontBack->hide();
        if (!LoadOnePictureFromDBOnly_ZQ(Picture1))
            showBodyPicture(Picture1, BodyPicture::Vorsand);
    }

    // The handlers for drawing and clearing set these as pairs: a release marks its view drawn and
    // not cleared, and Clear does the reverse.
    FrontDrawn = SideDrawn = FrontCleared = SideCleared = false;
    // Width 2 belongs to dot 1, counted from 0, which keeps PenWidth equal to ChosenDot + 1. The
    // text size of 10.25 set below is the same dot's.
    PenWidth = 2;
    ChosenDot = 1;
    OpenTextLabel = nullptr;
    Picture1->Line().width = Picture2->Line().width = 2;
    Picture1->Shape().width = Picture2->Shape().width = 1;
    CurrentColor = ui::vbBlack;
    for (ui::DrawingSurface* box : {Picture1, Picture2}) {
        box->SetForeColor(ui::FromWinColor(CurrentColor));
        QFont font(kTextFace);
        font.setWeight(QFont::Normal);
        box->SetTextFont(font);
    }
    // Needs CurrentColor, set above, because choosing the pencil copies it to both boxes.
    btnPencil1_Click();
    setCursor(Qt::ArrowCursor);
    // Follows SetTextFont, since a new font brings a size of its own.
    ChooseTextSize(10.25);
    Timer1->start();
}

// ---- Tools

void frmAnatomicalDiagram::ChooseTool(const QString& tool, const QColor& foreground, const QCursor& pointer)
{
    // The pointer and key handlers compare this text literally. A new tool needs the same spelling
    // there and a branch in SelectCurrentTool, which otherwise falls back to the pencil.
    CurrentTool = tool;
    // Both boxes are set, the hidden one too, so that changing the view keeps the tool.
    for (ui::DrawingSurface* box : {Picture1, Picture2}) {
        box->SetForeColor(foreground);
        box->setCursor(pointer);
    }
}

void frmAnatomicalDiagram::btnPencil1_Click()
{
    ChooseTool(QStringLiteral("Pencil"), ui::FromWinColor(CurrentColor), PointerOf(PointerIcon::Pen));
}

void frmAnatomicalDiagram::btnEraser1_Click()
{
    // The eraser is a pencil with a fixed colour: Box_MouseMove draws both in the same way. It
    // therefore covers the lines of the body picture along with the strokes.
    ChooseTool(QStringLiteral("Eraser"), ui::FromWinColor(ui::vbHighlightText), PointerOf(PointerIcon::Eraser));
}

void frmAnatomicalDiagram::btnText1_Click()
{
    ChooseTool(QStringLiteral("Text"), ui::FromWinColor(CurrentColor), PointerOf(PointerIcon::Text));
    // This changes the surfaces and leaves PenWidth alone; the other tools set the chosen width
    // again just before they draw.
    Picture1->SetDrawWidth(1);
    Picture2->SetDrawWidth(1);
}

void frmAnatomicalDiagram::btnLine_Click()
{
    ChooseTool(QStringLiteral("Line"), ui::FromWinColor(CurrentColor), QCursor(Qt::ArrowCursor));
}

void frmAnatomicalDiagram::cmdRectangle_Click()
{
    ChooseTool(QStringLiteral("Rectangle"), ui::FromWinColor(CurrentColor), QCursor(Qt::ArrowCursor));
}

void frmAnatomicalDiagram::cmdOval_Click()
{
    ChooseTool(QStringLiteral("Oval"), ui::FromWinColor(CurrentColor), QCursor(Qt::ArrowCursor));
}

// Repeats the click of the current tool's button, which brings back that tool's colour and
// pointer. An empty or unknown name selects the pencil.
void frmAnatomicalDiagram::SelectCurrentTool()
{
    if (CurrentTool == QLatin1String("Eraser"))
        btnEraser1_Click();
    else if (CurrentTool == QLatin1String("Text"))
        btnText1_Click();
    else if (CurrentTool == QLatin1String("Line"))
        btnLine_Click();
    else if (CurrentTool == QLatin1String("Rectangle"))
        cmdRectangle_Click();
    else if (CurrentTool == QLatin1String("Oval"))
        cmdOval_Click();
    else
        btnPencil1_Click();
}

// A colour applies to the boxes at once, then the current tool is chosen again: the eraser keeps its own colour.
void frmAnatomicalDiagram::ApplyColor(quint32 color)
{
    CurrentColor = color;
    for (ui::DrawingSurface* box : {Picture1, Picture2}) {
        box->setCursor(Qt::ArrowCursor);
        box->SetForeColor(ui::FromWinColor(CurrentColor));
    }
    // Also gives the tool its own pointer back, which the loop has just replaced with the arrow.
    SelectCurrentTool();
}

void frmAnatomicalDiagram::btnBlack1_Click() { ApplyColor(ui::vbBlack); }

void frmAnatomicalDiagram::btnRed1_Click() { ApplyColor(ui::vbRed); }

// The colour dialog starts from its last colour; a cancelled dialog gives that colour back.
void frmAnatomicalDiagram::cmdColorPicker_Click()
{
    const std::optional<QColor> chosen = ui::Prompts().PickColor(ui::FromWinColor(DialogColor), QString());
    if (chosen && chosen->isValid())
        DialogColor = ui::ToWinColor(*chosen);
    ui::SetBackColor(shColor, DialogColor);
    ApplyColor(DialogColor);
}

void frmAnatomicalDiagram::ChooseTextSize(double points)
{
    // Kept as well as passed on, because Box_KeyPress gives the open label this size; the text
    // then looks the same while typed and when drawn.
    TextSize = points;
    Picture1->SetTextPointSize(TextSize);
    Picture2->SetTextPointSize(TextSize);
}

// Works in twips of the dot frame. A left press at (400, 200) falls in the upper row, 180 to 420,
// and in the column 390 to 630: dot 1 is chosen, with width 2, text size 10.25 and the marker at
// (320, 180).
void frmAnatomicalDiagram::FraOptDot_MouseDown(Qt::MouseButton button, double x, double y)
{
    DotColor.fill(Qt::black);
    // Another button leaves the chosen dot and the width as they were.
    if (button != Qt::LeftButton) {
        FraOptDot->update();
        return;
    }
    // The ranges include their start and exclude their end, so y = 420 lies in neither row.
    const bool firstRow = y >= kDots[0].rowFrom && y < kDots[0].rowTo;
    const bool secondRow = y >= kDots[4].rowFrom && y < kDots[4].rowTo;
    if (firstRow || secondRow) {
        const int rowStart = firstRow ? 0 : 4;
        DotMarker.setY(kDots[rowStart].markerTop);
        for (int i = rowStart; i < rowStart + 4; ++i) {
            const Dot& d = kDots[i];
            if (x >= d.columnFrom && x < d.columnTo) {
                ChosenDot = i;
                DotMarker.setX(d.markerLeft);
                ChooseTextSize(d.textSize);
                for (ui::DrawingSurface* box : {Picture1, Picture2}) {
                    // The rubber bands take the new width too, so that the preview is as thick as
                    // the line drawn on release.
                    box->Line().width = d.penWidth;
                    box->Shape().width = d.penWidth;
                    box->RubberBandsChanged();
                }
                break;
            }
        }
    }
    // Outside the search on purpose: a press that hits no dot turns the earlier choice white again
    // after the black fill above.
    DotColor[std::size_t(ChosenDot)] = Qt::white;
    PenWidth = ChosenDot + 1;
    Picture1->SetDrawWidth(PenWidth);
    Picture2->SetDrawWidth(PenWidth);
    FraOptDot->update();
}

// Imitates a press one twip inside the dot's range, so keys and pointer share one path. Index 5
// becomes (391, 451), which lands in the lower row and gives width 6. The index must be 0 to 7.
void frmAnatomicalDiagram::cmdDot_Click(int index)
{
    const Dot& d = kDots[index];
    FraOptDot_MouseDown(Qt::LeftButton, d.columnFrom + 1, d.rowFrom + 1);
}

// ---- The pointer and the keys on a drawing box

void frmAnatomicalDiagram::Box_MouseDown(ui::DrawingSurface* box, Qt::MouseButton, double x, double y)
{
    // Line and shape tools start a rubber band of no size at the pressed point. The pencil, the
    // eraser and the text tool return without one: the first two work from the moves and the last
    // from the release.
    if (CurrentTool == QLatin1String("Line")) {
        box->Line().line = QLineF(x, y, x, y);
        box->Line().visible = true;
    } else if (CurrentTool == QLatin1String("Rectangle") || CurrentTool == QLatin1String("Oval")) {
        auto& shape = box->Shape();
        shape.kind = CurrentTool == QLatin1String("Oval") ? ui::DrawingSurface::ShapeKind::Ellipse
                                                           : ui::DrawingSurface::ShapeKind::Rectangle;
        shape.rect = QRect(int(RoundEven(x)), int(RoundEven(y)), 0, 0);
        shape.visible = true;
        // The start is taken from the rounded rectangle, so the preview and the final shape begin
        // at the same whole pixel.
        ShapeStartX = shape.rect.left();
        ShapeStartY = shape.rect.top();
    } else {
        return;
    }
    box->RubberBandsChanged();
}

void frmAnatomicalDiagram::Box_MouseMove(ui::DrawingSurface* box, Qt::MouseButtons buttons, double x, double y)
{
    const bool left = buttons & Qt::LeftButton;
    if (CurrentTool == QLatin1String("Line")) {
        if (left) {
            box->Line().color = ui::FromWinColor(CurrentColor);
            box->Line().line.setP2(QPointF(x, y));
            box->RubberBandsChanged();
        }
    } else if (CurrentTool == QLatin1String("Pencil") || CurrentTool == QLatin1String("Eraser")) {
        if (left) {
            // Set before each piece, because the text tool and a committed label leave the
            // surfaces at width 1.
            box->SetDrawWidth(PenWidth);
            box->DrawLine(QPointF(x, y), QPointF(LastX, LastY));
        }
        // Followed whether or not the button is down, so a stroke begins at the pointer's last
        // position. Updated only while drawing, it would join a new stroke to the end of the one
        // before.
        LastX = x;
        LastY = y;
    } else if (CurrentTool == QLatin1String("Rectangle") || CurrentTool == QLatin1String("Oval")) {
        if (left) {
            auto& shape = box->Shape();
            shape.color = ui::FromWinColor(CurrentColor);
            // A QRect needs its upper left corner and a positive size, whichever way the pointer
            // is dragged. From (100, 100) to (60, 130) this gives left 60, top 100, width 40 and
            // height 30.
            shape.rect = QRect(int(RoundEven(qMin(x, ShapeStartX))), int(RoundEven(qMin(y, ShapeStartY))),
                               int(RoundEven(std::abs(x - ShapeStartX))), int(RoundEven(std::abs(y - ShapeStartY))));
            box->RubberBandsChanged();
        }
    }
}

void frmAnatomicalDiagram::Box_MouseUp(ui::DrawingSurface* box, Qt::MouseButton button, double x, double y)
{
    // Set before the tool is looked at, so a release counts as drawing on that view even when it
    // opens a text label or ends one.
    IsChanged = true;
    if (box == Picture1) {
        FrontDrawn = true;
        FrontCleared = false;
    } else {
        SideDrawn = true;
        SideCleared = false;
    }
    const bool left = button == Qt::LeftButton;
    if (CurrentTool == QLatin1String("Text")) {
        // Text takes two clicks: the first release opens a label at the pointer, and the next, in
        // either box, draws its text. The second click does not open another label.
        if (!OpenTextLabel) {
            const QColor background = ui::FromWinColor(box == Picture1 ? ui::vbWindowBackground : ui::vbButtonFace);
            QLabel* label = box->NewTextLabel(QPoint(int(x), int(y)), background);
            label->setObjectName(box == Picture1 ? QStringLiteral("lblArr") : QStringLiteral("lblArr1"));
            // The label stays in its box's list after it has been committed and hidden.
            LabelsOf(box).push_back(label);
            label->show();
            OpenTextLabel = label;
        } else {
            CommitOpenLabel();
        }
    } else if (CurrentTool == QLatin1String("Line") && left) {
        box->SetDrawWidth(PenWidth);
        // Draws from the rubber band's own points, so the result is the line last previewed, not
        // one to the release point.
        box->DrawLine(box->Line().line.p1(), box->Line().line.p2());
        box->Line().visible = false;
        box->RubberBandsChanged();
    } else if (CurrentTool == QLatin1String("Rectangle") && left) {
        box->SetDrawWidth(PenWidth);
        box->DrawRectangle(QPointF(ShapeStartX, ShapeStartY), QPointF(x, y));
        box->Shape().visible = false;
        box->RubberBandsChanged();
    } else if (CurrentTool == QLatin1String("Oval") && left) {
        box->SetDrawWidth(PenWidth);
        const QRect r = box->Shape().rect;
        // A click without a drag, or a perfectly straight one, has no area and draws nothing, but
        // the rubber band is still hidden below.
        if (r.width() > 0 && r.height() > 0) {
            // The centre is measured back from the right and lower edges, which holds for a drag
            // in either direction. From (100, 100) to (160, 140) the size is 60 by 40, so the
            // centre is (130, 120) and the radii are 30 and 20.
            const double centreX = RoundEven(qMax(x, ShapeStartX) - r.width() / 2.0);
            const double centreY = RoundEven(qMax(y, ShapeStartY) - r.height() / 2.0);
            box->DrawEllipse(QPointF(centreX, centreY), r.width() / 2.0, r.height() / 2.0);
        }
        box->Shape().visible = false;
        box->RubberBandsChanged();
    }
}

// Returns the list itself, not a copy, so that the caller can add to it.
std::vector<QLabel*>& frmAnatomicalDiagram::LabelsOf(ui::DrawingSurface* box)
{
    return box == Picture1 ? lblArr : lblArr1;
}

// Tells the box by the label's parent widget; a null label gives Picture1.
ui::DrawingSurface* frmAnatomicalDiagram::BoxOf(const QLabel* label) const
{
    return label && label->parentWidget() == Picture2 ? Picture2 : Picture1;
}

void frmAnatomicalDiagram::CommitOpenLabel()
{
    QLabel* label = OpenTextLabel;
    // Cleared before the early returns, so no path leaves a label open, and the caret timer has
    // nothing more to blink.
    OpenTextLabel = nullptr;
    if (!label)
        return;
    QString text = label->text();
    if (text.isEmpty()) {
        label->hide();
        return;
    }
    // Takes off the caret, which would otherwise be drawn into the picture: "abc|" becomes "abc".
    if (text.endsWith(u'|'))
        text.chop(1);
    label->setText(text);
    QPalette palette = label->palette();
    // The colour is the one current at the commit, so a colour picked while typing applies to the
    // whole text.
    palette.setColor(QPalette::WindowText, ui::FromWinColor(CurrentColor));
    label->setPalette(palette);
    ui::DrawingSurface* box = BoxOf(label);
    box->SetDrawWidth(1);
    box->DrawText(QPointF(label->x() + 1, label->y() + 1), text);
    // From here on the text is part of the picture and cannot be edited; the label is just hidden,
    // not deleted.
    label->hide();
}

void frmAnatomicalDiagram::Box_KeyPress(ui::DrawingSurface*, int keyAscii)
{
    // Characters count only while a label is open and the text tool is still chosen. Changing the
    // tool leaves the label open, and typing goes on when the text tool comes back.
    if (CurrentTool != QLatin1String("Text") || !OpenTextLabel)
        return;
    QLabel* label = OpenTextLabel;
    QFont font = label->font();
    font.setPointSizeF(TextSize);
    label->setFont(font);
    QString text = label->text();
    // The caret is part of the label's text, so it comes off before the edit: typing c after "ab|"
    // gives "abc", and the timer adds the caret again.
    if (text.endsWith(u'|'))
        text.chop(1);
    // Code 8 is the backspace and removes one character, or nothing from an empty text. Code 13,
    // Enter, adds nothing, so a label stays on one line.
    if (keyAscii == 8) {
        if (!text.isEmpty())
            text.chop(1);
    } else if (keyAscii != 13) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ui::FromWinColor(CurrentColor));
        label->setPalette(palette);
        text += QChar(keyAscii);
    }
    label->setText(text);
    label->adjustSize();
}

// The caret blinks at the end of the open label while the text tool is chosen.
void frmAnatomicalDiagram::Timer1_Timer()
{
    if (CurrentTool != QLatin1String("Text") || !OpenTextLabel)
        return;
    // The trailing bar is the only record of whether the caret is showing, so the text goes from
    // "ab" to "ab|" and back. Code that reads the label must take the bar off first.
    QString text = OpenTextLabel->text();
    if (text.endsWith(u'|') && !text.isEmpty())
        text.chop(1);
    else
        text += u'|';
    OpenTextLabel->setText(text);
    OpenTextLabel->adjustSize();
}

// ---- Clear and the views

void frmAnatomicalDiagram::cmdClear_Click()
{
    // Comes before the painting: a text still open on this view is drawn first and then covered,
    // instead of staying open over the cleared picture.
    CommitOpenLabel();
    IsChanged = true;
    // Clears the view in front and leaves the other box and its flags alone.
    if (ViewStack->currentWidget() == Picture1) {
        FrontDrawn = false;
        FrontCleared = true;
        PaintBodyPicture(Picture1, FrontBodyPicture());
    } else {
        SideDrawn = false;
        SideCleared = true;
        PaintBodyPicture(Picture2, SideBodyPicture());
    }
}

// Switching views changes which box is on top; both keep their drawings, and an open label stays
// open.
void frmAnatomicalDiagram::cmdFrontBack_Click() { ViewStack->setCurrentWidget(Picture1); }

void frmAnatomicalDiagram::cmdSide_Click() { ViewStack->setCurrentWidget(Picture2); }

void frmAnatomicalDiagram::cmdIncident_Click() { ShowIncident(PatientIdNum); }

// The pending events can include clicks on this window, so another handler may run before this
// returns; callers should not rely on state read beforehand.
void frmAnatomicalDiagram::SetBusy()
{
    setCursor(Qt::WaitCursor);
    // The busy pointer shows before the database work: pending events run once.
    QCoreApplication::processEvents();
}

void frmAnatomicalDiagram::SetNormalPointer() { setCursor(Qt::ArrowCursor); }

// Copies the patient's values into the window before it is shown, because the first show event
// already uses them to choose and load the pictures. A missing value arrives as empty text, and a
// caption replaces the default title only when one is given. The answer is empty: nothing goes
// back to the caller through it.
core::WindowValues ShowAnatomicalDiagram(const core::WindowValues& values)
{
    frmAnatomicalDiagram window(core::MainForm.data());
    window.SetSex(values.value(core::keys::SetSex).toString());
    window.SetIDNum(values.value(core::keys::SetIDNum).toString());
    window.SetHospNum(values.value(core::keys::SetHospNum).toString());
    if (values.contains(core::keys::Caption))
        window.setWindowTitle(values.value(core::keys::Caption).toString());
    ui::ShowModal(window);
    return {};
}

} // namespace trauma
