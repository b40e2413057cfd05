// The trauma diagram on the demo database: the drawing tools checked on the view's pixels, the widths, colours and
// typed text, the body pictures by site and sex, the stored bytes of a save, the deletes of cleared views, the
// printed picture (through the print sink), and the failed stores that keep the window open with the drawing and
// print nothing older in its place.

#include "core/CurrentPatient.h"
#include "core/modPatientLookups.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modReports.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/DrawingSurface.h"
#include "platform/ui/Units.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"
#include "trauma/TraumaState.h"
#include "trauma/frmAnatomicalDiagram.h"
#include "trauma/frmIncident.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QShortcut>

#include <memory>

namespace {

using trauma::frmAnatomicalDiagram;
using ui::DrawingSurface;

// Drives the trauma diagram window with synthetic mouse and key events and direct calls of its
// handlers, then checks the view's pixels, the rows of tbpatientimage, the prompts and the printed
// pages. Open shows a window for a visit, a tool handler picks the mode, and Drag or Click marks
// Picture1 (front) or Picture2 (side). Save, print and exit then store the views, and Rows reads
// them back. Answers and modal handlers are queued in prompts_ before the click that needs them.
// Site code and printer sink are shared state, set in SetUp and reset in TearDown.
constexpr const char* kVisit = "000090001B"; // SANTOS, JUAN: male, no stored views
constexpr const char* kHospNum = "00001001";
constexpr const char* kUpdated = "Trauma Diagram Updated.";
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// What a print of the trauma report put on paper: the visit it was given and the picture placed on it.
struct Printed {
    QString visit;
    // Stays a null image when the document has no picture element; with several, the last one is
    // kept.
    QImage picture;
};

// Holds one window at a time and the prints made so far. The printer sink captures this object, so
// TearDown has to remove the sink before the fixture is destroyed.
class AnatomicalDiagram : public testsupport::MainWindowTest {
protected:
    AnatomicalDiagram() : MainWindowTest(true) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The site decides the body pictures, the captions and how rows are kept. Tests for JUB
        // and ZQ overwrite this value before they call Open.
        core::SiteCode = QStringLiteral("ABC");
        // Takes the place of the printer for the test. It walks the finished document instead of
        // producing paper, so a test can compare the picture pixel by pixel.
        reports::SetDefaultPrinterSink([this](const reports::Document& document) {
            Printed printed;
            for (const auto& page : document.pages)
                for (const auto& element : page.elements)
                    if (element.type == reports::Element::Type::Picture)
                        printed.picture = element.image;
            const QStringList texts = document.AllTexts();
            for (const QString& text : texts)
                if (text.startsWith(QLatin1String("Visit No.: ")))
                    printed.visit = text.mid(11);
            // One entry is added for each printed document, so the size of printed_ is the number
            // of prints.
            printed_.push_back(printed);
        });
    }
    void TearDown() override
    {
        // The window goes first, while the session it works with still exists; the base class is
        // torn down last.
        window_.reset();
        reports::SetDefaultPrinterSink({});
        core::SiteCode.clear();
        MainWindowTest::TearDown();
    }

    // Makes the new window before the assignment destroys the previous one, so a reference from an
    // earlier Open must not be used after the next call. The site code and any stored rows have to
    // be in place beforehand, since opening loads the views.
    frmAnatomicalDiagram& Open(const QString& sex = QStringLiteral("M"), const QString& idNum = kVisit,
                               const QString& hospNum = kHospNum)
    {
        window_ = std::make_unique<frmAnatomicalDiagram>();
        window_->SetSex(sex);
        // Sex, visit and hospital number are given before show, and the window keeps them as its
        // own patient.
        window_->SetIDNum(idNum);
        window_->SetHospNum(hospNum);
        window_->show();
        QApplication::processEvents();
        return *window_;
    }

    // The report window: printed through the print sink, then closed.
    void PrintTheReportWindow()
    {
        // This only queues the handler, which runs when the next modal window opens. It must
        // therefore be called before the click that prints, once for each report window expected.
        prompts_.OnModal([](QDialog& dialog) {
            ASSERT_EQ(dialog.objectName().isEmpty(), false);
            ASSERT_TRUE(core::CurrentReport);
            core::CurrentReport->PrintToDefaultPrinter();
            dialog.reject();
        });
    }
    // The incident window: closed.
    void CloseTheIncidentWindow()
    {
        prompts_.OnModal([](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "frmIncident");
            dialog.reject();
        });
    }

    // sendEvent delivers at once, so a check may follow directly without running the event loop.
    // `button` is the one that caused the event, `buttons` those held down after it.
    static void Mouse(DrawingSurface* box, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }
    // A press, a move to the end, a release there, with one button.
    static void Drag(DrawingSurface* box, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
    {
        // The sequence copies a real pointer: a hover without buttons, the press, a move that
        // names no causing button but has one held, and a release after which no button is held.
        Mouse(box, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(box, QEvent::MouseButtonPress, from, button, button);
        Mouse(box, QEvent::MouseMove, to, Qt::NoButton, button);
        Mouse(box, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    // A click is a drag of length zero, so the view still receives a move event between the press
    // and the release.
    static void Click(DrawingSurface* box, QPointF at) { Drag(box, at, at); }
    // Characters are sent as event text with key code 0, while Key below sends a key code with no
    // text. Typing and editing keys thus reach the window by separate properties of the event.
    static void Type(DrawingSurface* box, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &event);
        }
    }
    static void Key(DrawingSurface* box, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
    }

    // A null `area` means the whole image. Both limits are inclusive: QRect(200, 90, 1, 21) covers
    // column 200 and rows 90 to 110. Colours must match exactly, so a blended edge pixel does not
    // count.
    static int CountOf(const QImage& image, const QColor& color, QRect area = {})
    {
        if (area.isNull())
            area = image.rect();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y) == color;
        return n;
    }
    static bool AllWhite(const QImage& image) { return CountOf(image, kWhite) == image.width() * image.height(); }

    // The stored columns that a test compares. For the date just its presence is kept, because the
    // moment of the store is not known in advance.
    struct Row {
        QString fileName, hospNum, fileType, imgnote, doctorId;
        int fileSize = 0;
        QByteArray bytes;
        bool hasDate = false;
    };
    std::vector<Row> Rows(const QString& idNum = kVisit)
    {
        // Ordering by file name fixes the positions: with both views stored, rows[0] is
        // ER_frontback and rows[1] is ER_side.
        const db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT * FROM PATIENT_DATA..tbpatientimage WHERE IDNum = ? ORDER BY FileName"), {idNum});
        std::vector<Row> rows;
        for (const auto& values : rs.Rows()) {
            Row r;
            // Fields are found by name because the query selects all columns and the test should
            // not depend on their order.
            auto at = [&](const char* name) { return values[std::size_t(rs.FieldIndex(QString::fromLatin1(name)))]; };
            r.fileName = at("FileName").toString();
            r.hospNum = at("HospNum").toString();
            r.fileType = at("FileType").toString();
            r.imgnote = at("imgnote").toString();
            r.doctorId = at("DoctorID").toString();
            r.fileSize = at("FileSize").toInt();
            r.bytes = at("PatImage").toByteArray();
            r.hasDate = !at("TransDate").isNull() && at("TransDate").isValid();
            rows.push_back(r);
        }
        return rows;
    }
    // Puts a picture into the table without the window, as one left by an earlier save. Type, size
    // and note are the values a save writes; the doctor and the date are not given. Call it before
    // Open, so that the window finds the row.
    void StoreRow(const QString& fileName, const QImage& picture, const QString& idNum = kVisit)
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbpatientimage (IDNum, HospNum, FileName, PatImage, FileType, "
                            "FileSize, imgnote) VALUES (?, ?, ?, ?, 'image/jpg', 100, 'Photo')"),
             {idNum, kHospNum, fileName, DrawingSurface::EncodeBitmap(picture)});
    }
    // Makes a trigger that aborts the chosen kind of write, so the window meets a real database
    // error whose text contains "picture refused". `filter` is the trigger's condition and may
    // refer to NEW. The trigger is named after the operation, for example refuse_picture_INSERT,
    // and the tests that lift the refusal drop it by that name.
    void RefuseWrites(const char* when = "INSERT", const char* filter = "1 = 1")
    {
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TRIGGER \"%1\".refuse_picture_%2 BEFORE %2 ON tbpatientimage WHEN %3 BEGIN "
                           "SELECT RAISE(ABORT, 'picture refused'); END")
                .arg(session_.Conn().SchemaName("PATIENT_DATA"), QString::fromLatin1(when),
                     QString::fromLatin1(filter)));
    }
    // Uses the views' own size and pixel format, so a loaded picture fills the whole view.
    static QImage Solid(const QColor& color)
    {
        QImage image(frmAnatomicalDiagram::BoxWidth, frmAnatomicalDiagram::BoxHeight, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
    QStringList MessageTexts() const { return prompts_.Texts(); }

    std::unique_ptr<frmAnatomicalDiagram> window_;
    std::vector<Printed> printed_;
};

// ---- The drawing tools, on the pixels of the view

TEST_F(AnatomicalDiagram, EachToolDrawsItsMarkInTheChosenColourAndWidth)
{
    // The tool is a pointer to the window's click handler and is called directly, so one loop can
    // run the same steps for all six cases.
    struct Case {
        const char* name;
        void (frmAnatomicalDiagram::*tool)();
        QPointF from, to;
        std::vector<QPoint> marked;   // pixels in red afterwards
        std::vector<QPoint> unmarked; // pixels left as the body picture had them (not red)
    };
    // For the box from (100,100) to (200,160) the marked points are the middles of its four sides,
    // and (150,130) is the centre, which must stay unfilled. The oval also leaves (102,102) white:
    // (48/50)² + (28/30)² is about 1.79, more than 1, so that corner lies outside the curve. The
    // two reversed drags must give the same marks as the forward ones.
    const Case cases[] = {
        {"pencil", &frmAnatomicalDiagram::btnPencil1_Click, {100, 100}, {200, 100}, {{150, 100}, {101, 100}}, {{150, 104}}},
        {"line", &frmAnatomicalDiagram::btnLine_Click, {100, 100}, {200, 200}, {{150, 150}, {199, 199}}, {{150, 100}}},
        {"rectangle", &frmAnatomicalDiagram::cmdRectangle_Click, {100, 100}, {200, 160}, {{100, 130}, {200, 130}, {150, 100}, {150, 160}}, {{150, 130}}},
        {"rectangle dragged up and left", &frmAnatomicalDiagram::cmdRectangle_Click, {200, 160}, {100, 100}, {{100, 130}, {200, 130}, {150, 100}, {150, 160}}, {{150, 130}}},
        {"oval", &frmAnatomicalDiagram::cmdOval_Click, {100, 100}, {200, 160}, {{100, 130}, {200, 130}, {150, 100}, {150, 160}}, {{150, 130}, {102, 102}}},
        {"oval dragged up and left", &frmAnatomicalDiagram::cmdOval_Click, {200, 160}, {100, 100}, {{100, 130}, {200, 130}, {150, 100}, {150, 160}}, {{150, 130}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unknown sex gives white views at site ABC, so an unmarked pixel can be compared with
        // plain white instead of with a body picture.
        frmAnatomicalDiagram& w = Open(QStringLiteral("U")); // white views
        w.btnRed1_Click();
        (w.*c.tool)();
        Drag(w.Picture1, c.from, c.to);
        const QImage& image = w.Picture1->Image();
        for (const QPoint& p : c.marked)
            EXPECT_EQ(image.pixelColor(p), kRed) << p.x() << "," << p.y();
        for (const QPoint& p : c.unmarked)
            EXPECT_EQ(image.pixelColor(p), kWhite) << p.x() << "," << p.y();
        // The release must hide the rubber band, since the mark is now part of the image and a
        // visible band would lie over it.
        EXPECT_FALSE(w.Picture1->Line().visible);
        EXPECT_FALSE(w.Picture1->Shape().visible);
        // FrontDrawn and SideDrawn belong to one view each, IsChanged to the whole window. Drawing
        // on the front must leave the side's flag and pixels alone.
        EXPECT_TRUE(w.FrontDrawn && w.IsChanged);
        EXPECT_FALSE(w.SideDrawn);
        EXPECT_TRUE(AllWhite(w.Picture2->Image()));
    }
}

TEST_F(AnatomicalDiagram, TheRubberBandFollowsThePointerUntilTheReleaseDrawsIt)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    w.cmdRectangle_Click();
    Mouse(w.Picture1, QEvent::MouseButtonPress, {200, 160}, Qt::LeftButton, Qt::LeftButton);
    // The half coordinates test the rounding: 100.5 becomes 100 and 111.5 becomes 112. From the
    // press at (200,160) the band is then 200 - 100 = 100 wide and 160 - 112 = 48 high.
    Mouse(w.Picture1, QEvent::MouseMove, {100.5, 111.5}, Qt::NoButton, Qt::LeftButton);
    const auto& shape = w.Picture1->Shape();
    EXPECT_TRUE(shape.visible);
    // The smaller corner, the distances, halves to the even pixel.
    EXPECT_EQ(shape.rect, QRect(100, 112, 100, 48));
    EXPECT_TRUE(AllWhite(w.Picture1->Image())) << "nothing is drawn before the release";
}

// A click without a move draws nothing with the oval; a right-button drag draws nothing with the pen. Both still
// mark the view as drawn, so that a later save stores it.
TEST_F(AnatomicalDiagram, AnOvalClickAndARightButtonDragDrawNothingButMarkTheViewDrawn)
{
    for (const bool oval : {true, false}) {
        SCOPED_TRACE(oval ? "oval click" : "right-button pen drag");
        frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
        w.cmdSide_Click();
        if (oval) {
            w.cmdOval_Click();
            Click(w.Picture2, {300, 300});
        } else {
            // No tool was chosen, because a newly opened window starts with the pen.
            Drag(w.Picture2, {100, 100}, {300, 300}, Qt::RightButton);
        }
        EXPECT_TRUE(AllWhite(w.Picture2->Image()));
        EXPECT_TRUE(w.SideDrawn);
        EXPECT_TRUE(w.IsChanged);
    }
}

TEST_F(AnatomicalDiagram, TheEraserKeepsItsColourWhenAColourIsChosenAndThePenThenDrawsInIt)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    Drag(w.Picture1, {100, 100}, {300, 100}); // black
    ASSERT_EQ(w.Picture1->Image().pixelColor(200, 100), QColor(Qt::black));
    w.btnEraser1_Click();
    w.btnRed1_Click();
    // Colour numbers keep red in the lowest byte, so pure red is 255.
    EXPECT_EQ(w.CurrentColor, 255u);
    // This stroke covers the middle of the black line, which runs from 100 to 300. Pixel 200 must
    // change, while pixel 120 lies outside the stroke and stays black.
    Drag(w.Picture1, {150, 100}, {250, 100});
    // The eraser paints a system colour, so the expected value goes through the same conversion
    // instead of being written as white.
    const QColor eraser = ui::FromWinColor(ui::vbHighlightText);
    EXPECT_EQ(w.Picture1->Image().pixelColor(200, 100), eraser);
    EXPECT_EQ(w.Picture1->Image().pixelColor(120, 100), QColor(Qt::black));
    // Choosing red changed CurrentColor but not what the eraser painted; returning to the pencil
    // is what brings the chosen colour into use.
    w.btnPencil1_Click();
    Drag(w.Picture1, {100, 200}, {300, 200});
    EXPECT_EQ(w.Picture1->Image().pixelColor(200, 200), kRed);
}

TEST_F(AnatomicalDiagram, TheColourDialogSetsTheColourAndTheSwatchAndACancelKeepsItsLastColour)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    // The answer is queued for the dialog that the next line opens; nullopt further down stands
    // for Cancel.
    prompts_.AnswerColor(QColor(0, 0, 255));
    w.cmdColorPicker_Click();
    EXPECT_EQ(w.CurrentColor, ui::RGB(0, 0, 255));
    EXPECT_EQ(ui::BackColor(w.shColor), ui::RGB(0, 0, 255));
    w.btnRed1_Click(); // the swatch changes only with the dialog
    EXPECT_EQ(ui::BackColor(w.shColor), ui::RGB(0, 0, 255));
    prompts_.AnswerColor(std::nullopt);
    // CurrentColor is red at this point. The cancelled dialog does not keep that red but returns
    // the blue it gave last time, so the colour changes even on Cancel.
    w.cmdColorPicker_Click();
    EXPECT_EQ(w.CurrentColor, ui::RGB(0, 0, 255)) << "a cancelled dialog gives its last colour back";
    Drag(w.Picture1, {100, 100}, {300, 100});
    EXPECT_EQ(w.Picture1->Image().pixelColor(200, 100), QColor(0, 0, 255));
}

// ---- The width dots

TEST_F(AnatomicalDiagram, TheWidthDotsChooseWidthAndTextSizeAndAMissOrARightPressKeepsTheWidth)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    EXPECT_EQ(w.PenWidth, 2);
    for (const QColor& c : w.DotColor)
        EXPECT_EQ(c, QColor(Qt::black)) << "all black at opening";

    // Dots count from 0 and a dot's width is its index plus one, so dot 6 gives width 7. The
    // position is in the frame's own units, not in the pixels of a view.
    w.FraOptDot_MouseDown(Qt::LeftButton, 700, 600); // dot 6
    EXPECT_EQ(w.ChosenDot, 6);
    EXPECT_EQ(w.PenWidth, 7);
    EXPECT_DOUBLE_EQ(w.TextSize, 20.25);
    EXPECT_EQ(w.DotMarker, QPoint(590, 450));
    EXPECT_EQ(w.DotColor[6], QColor(Qt::white));
    // The width is passed on to the rubber-band shapes of both views, so a band has the same
    // thickness as the mark it will become, also after a change of view.
    EXPECT_EQ(w.Picture1->Line().width, 7);
    EXPECT_EQ(w.Picture2->Shape().width, 7);

    // A right press takes away the highlight alone. Width 7 stays in force although no dot is
    // shown as chosen.
    w.FraOptDot_MouseDown(Qt::RightButton, 150, 200);
    EXPECT_EQ(w.PenWidth, 7);
    for (const QColor& c : w.DotColor)
        EXPECT_EQ(c, QColor(Qt::black)) << "no dot looks chosen after a right press";

    // A miss is handled in two halves: the row is found, so the marker's top goes from 450 to 180,
    // but no column is, so its left stays at 590. The chosen dot and its width are kept, and dot 6
    // is highlighted again after the right press had cleared it.
    w.FraOptDot_MouseDown(Qt::LeftButton, 370, 200); // first row, between two columns
    EXPECT_EQ(w.DotMarker, QPoint(590, 180)) << "only the marker's top moves";
    EXPECT_EQ(w.ChosenDot, 6);
    EXPECT_EQ(w.PenWidth, 7);
    EXPECT_EQ(w.DotColor[6], QColor(Qt::white));

    // The eighth dot draws eight pixels wide and its text size is 24.25.
    w.cmdDot_Click(7);
    EXPECT_EQ(w.PenWidth, 8);
    EXPECT_DOUBLE_EQ(w.TextSize, 24.25);
    Drag(w.Picture1, {100, 100}, {300, 100});
    // Looks at one pixel column across the horizontal stroke, rows 90 to 110. The number of black
    // pixels there is the thickness of the line.
    EXPECT_EQ(CountOf(w.Picture1->Image(), Qt::black, QRect(200, 90, 1, 21)), 8);
}

TEST_F(AnatomicalDiagram, TheAccessKeysOfTheHiddenDotsChooseTheWidths)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    for (int i = 0; i < 8; ++i) {
        // Alt+1 belongs to dot 0 and Alt+8 to dot 7, so the key for index i must set the width i +
        // 1.
        const QKeySequence key(Qt::ALT | Qt::Key(Qt::Key_1 + i));
        QShortcut* found = nullptr;
        for (QShortcut* s : w.findChildren<QShortcut*>())
            if (s->key() == key)
                found = s;
        ASSERT_NE(found, nullptr) << "Alt+" << i + 1;
        // The event goes straight to the shortcut object, so the test does not depend on the
        // window having the keyboard focus.
        QShortcutEvent event(key, 0, false);
        QApplication::sendEvent(found, &event);
        EXPECT_EQ(w.PenWidth, i + 1) << "Alt+" << i + 1;
    }
    EXPECT_FALSE(w.cmdDot[0]->isVisible());
}

// ---- Text

TEST_F(AnatomicalDiagram, TypedTextHasACaretDropsBackspaceAndEnterAndIsWrittenIntoTheViewAtItsPlace)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    w.btnRed1_Click();
    w.btnText1_Click();
    Click(w.Picture1, {100, 100});
    ASSERT_NE(w.OpenTextLabel, nullptr);
    // The pointer is kept because OpenTextLabel becomes null at the commit. The label itself is
    // then hidden and not yet deleted, which the visibility check below relies on.
    QLabel* label = w.OpenTextLabel;
    Key(w.Picture1, Qt::Key_Backspace); // on an empty label: nothing
    EXPECT_EQ(label->text(), "");
    // The timer's handler is called by hand, so the caret blinks at known moments: one call adds
    // the "|", the next removes it.
    w.Timer1_Timer();
    EXPECT_EQ(label->text(), "|");
    w.Timer1_Timer();
    EXPECT_EQ(label->text(), "");
    // Typing starts while the caret is hidden; the following tick puts it behind the new text.
    Type(w.Picture1, "ABX");
    w.Timer1_Timer();
    EXPECT_EQ(label->text(), "ABX|");
    Key(w.Picture1, Qt::Key_Backspace); // the caret goes first, then the X
    Key(w.Picture1, Qt::Key_Return);
    EXPECT_EQ(label->text(), "AB");
    w.Timer1_Timer();
    EXPECT_TRUE(AllWhite(w.Picture1->Image())) << "nothing is in the picture while the label is open";

    Click(w.Picture1, {500, 500}); // commits
    EXPECT_EQ(w.OpenTextLabel, nullptr);
    EXPECT_FALSE(label->isVisible());
    const QImage& image = w.Picture1->Image();
    // The exact glyph pixels depend on the font, so a minimum number of red pixels is asked for
    // near the label's place. The next check then requires that no red lies outside that area.
    EXPECT_GT(CountOf(image, kRed, QRect(101, 101, 60, 30)), 10);
    EXPECT_EQ(CountOf(image, kRed), CountOf(image, kRed, QRect(101, 101, 60, 30))) << "only where the label was";

    // Other tools ignore keys; the text tool with no label open too.
    Type(w.Picture1, "Z");
    EXPECT_EQ(CountOf(image, kRed), CountOf(image, kRed, QRect(101, 101, 60, 30)));
}

TEST_F(AnatomicalDiagram, ALabelOpenOnTheSideViewIsCommittedIntoTheSideView)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("U"));
    w.btnText1_Click();
    w.cmdSide_Click();
    // The label belongs to the side view. The later click lands on the front view, so the commit
    // has to remember where the label was opened and not use the view that was clicked.
    Click(w.Picture2, {50, 50});
    Type(w.Picture2, "LEG");
    w.cmdDot_Click(7); // a text size chosen while the label is open applies to the committed text
    w.cmdFrontBack_Click();
    Click(w.Picture1, {400, 400});
    EXPECT_EQ(w.OpenTextLabel, nullptr);
    EXPECT_TRUE(AllWhite(w.Picture1->Image()));
    const int inked = CountOf(w.Picture2->Image(), Qt::black, QRect(51, 51, 200, 60));
    EXPECT_GT(inked, 20);
    EXPECT_EQ(CountOf(w.Picture2->Image(), Qt::black), inked);
    // The last dot has text size 24.25, which the side view's font must have taken over although
    // the text was typed before that dot was chosen.
    EXPECT_GT(w.Picture2->TextFont().pointSizeF(), 24.0);
}

// ---- Opening, clear and the views

TEST_F(AnatomicalDiagram, TheBodyPicturesFollowTheSiteAndTheSexAndAnUnknownSexGetsWhiteViews)
{
    struct Case {
        const char* site;
        const char* sex;
        bool frontPicture, sidePicture;
        const char* frontCaption;
        bool sideButtonShown;
    };
    // At ABC the pictures depend on the sex, and X gets none. JUB and ZQ show a front picture even
    // for X. ZQ has no side picture and hides both buttons of the side view.
    const Case cases[] = {
        {"ABC", "M", true, true, "&Front and Back", true},
        {"ABC", "F", true, true, "&Front and Back", true},
        {"ABC", "X", false, false, "&Front and Back", true},
        {"JUB", "X", true, true, "Head", true},
        {"ZQ", "X", true, false, "&Front and Back", false},
    };
    QImage male, female;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.sex);
        core::SiteCode = QString::fromLatin1(c.site);
        frmAnatomicalDiagram& w = Open(QString::fromLatin1(c.sex));
        EXPECT_EQ(!AllWhite(w.Picture1->Image()), c.frontPicture);
        EXPECT_EQ(!AllWhite(w.Picture2->Image()), c.sidePicture);
        EXPECT_EQ(w.cmdFrontBack->text(), c.frontCaption);
        EXPECT_EQ(w.cmdSide->isVisible(), c.sideButtonShown);
        EXPECT_EQ(w.cmdPrintSide->isVisible(), c.sideButtonShown);
        EXPECT_EQ(w.ViewStack->currentWidget(), w.Picture1);
        if (QByteArray(c.site) == "JUB") {
            EXPECT_EQ(w.cmdPrintSide->text(), "Print Front and Back Only");
        }
        if (QByteArray(c.site) == "ZQ") {
            // The copied part covers columns 801 to 999 and rows 551 to 751, to the right of and
            // below the smaller picture, so it must have stayed white.
            EXPECT_TRUE(AllWhite(w.Picture1->Image().copy(801, 551, 199, 201))) << "800 by 550 pixels at ZQ";
        }
        if (QByteArray(c.sex) == "M" && QByteArray(c.site) == "ABC")
            male = w.Picture1->Image();
        if (QByteArray(c.sex) == "F" && QByteArray(c.site) == "ABC")
            female = w.Picture1->Image();
    }
    // Without this comparison the loop would also pass if both sexes were given the same body
    // picture.
    EXPECT_NE(male, female);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(AnatomicalDiagram, ClearPaintsTheBodyPictureOverTheShownViewOnlyAndAnUnknownSexPaintsNothing)
{
    // F has a body picture that Clear can paint over the drawing. X has none, so its red line
    // stays in the view, and the comparison after Clear expects equality for F alone.
    for (const char* sex : {"F", "X"}) {
        SCOPED_TRACE(sex);
        frmAnatomicalDiagram& w = Open(QString::fromLatin1(sex));
        // These are copies by value; later drawing on the view does not change them.
        const QImage front = w.Picture1->Image();
        const QImage side = w.Picture2->Image();
        w.btnRed1_Click();
        Drag(w.Picture1, {10, 10}, {900, 10});
        w.cmdSide_Click();
        Drag(w.Picture2, {10, 10}, {900, 10});
        w.cmdClear_Click();
        EXPECT_EQ(w.Picture2->Image() == side, QByteArray(sex) == "F");
        // Clear sets the cleared flag and takes back the drawn flag even when nothing was painted,
        // as with X. The front view's own flag and its line must survive, since the side was the
        // view shown.
        EXPECT_TRUE(w.SideCleared);
        EXPECT_FALSE(w.SideDrawn);
        EXPECT_TRUE(w.FrontDrawn);
        EXPECT_GT(CountOf(w.Picture1->Image(), kRed), 0);
        EXPECT_NE(w.Picture1->Image(), front);
    }
}

// ---- Storing

TEST_F(AnatomicalDiagram, SaveShowsTheIncidentWindowThenStoresEachDrawnViewAsABitmapAndCloses)
{
    frmAnatomicalDiagram& w = Open();
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    w.cmdSide_Click();
    w.cmdRectangle_Click();
    Drag(w.Picture2, {100, 100}, {400, 300});
    // Copied before the save, because the stored bytes and the next opening are both compared with
    // exactly this drawing.
    const QImage front = w.Picture1->Image();
    const QImage side = w.Picture2->Image();

    // The save opens the incident window before it stores, so the handler that closes it has to be
    // waiting. Closing it by reject does not stop the save.
    CloseTheIncidentWindow();
    w.cmdSave->click();

    ASSERT_FALSE(prompts_.Shown().empty());
    EXPECT_EQ(prompts_.Shown()[0].kind, ui::Prompt::Kind::Modal) << "the incident details come first";
    // Each stored view reports its own success, hence the same text twice.
    EXPECT_EQ(MessageTexts(), (QStringList{kUpdated, kUpdated}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fileName, "ER_frontback");
    EXPECT_EQ(rows[1].fileName, "ER_side");
    for (const Row& r : rows) {
        // "BM" is the signature of a bitmap file. The stored bytes are a bitmap, while the
        // FileType column holds "image/jpg".
        EXPECT_TRUE(r.bytes.startsWith("BM"));
        EXPECT_EQ(r.fileType, "image/jpg");
        EXPECT_EQ(r.fileSize, 100);
        EXPECT_EQ(r.imgnote, "Photo");
        EXPECT_EQ(r.hospNum, kHospNum);
        EXPECT_EQ(r.doctorId, session_.User().EmployeeCode());
        EXPECT_TRUE(r.hasDate);
    }
    // A decoded image may have another pixel format, and images of different formats do not
    // compare equal, so it is converted first. The bitmap loses nothing, which allows an exact
    // comparison.
    EXPECT_EQ(QImage::fromData(rows[0].bytes).convertToFormat(QImage::Format_RGB32), front);
    EXPECT_EQ(QImage::fromData(rows[1].bytes).convertToFormat(QImage::Format_RGB32), side);
    EXPECT_FALSE(w.isVisible());

    // The next opening shows the stored views.
    frmAnatomicalDiagram& again = Open();
    EXPECT_EQ(again.Picture1->Image(), front);
    EXPECT_EQ(again.Picture2->Image(), side);
}

TEST_F(AnatomicalDiagram, SaveWithNothingChangedSaysSoAndStaysOpen)
{
    frmAnatomicalDiagram& w = Open();
    // No handler for the incident window is queued, because the save must stop at the message
    // before it gets that far.
    w.cmdSave->click();
    EXPECT_EQ(MessageTexts(), QStringList{"Please make some changes before hitting 'Save & Button'."});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(AnatomicalDiagram, AClearedViewsStoredPictureIsDeletedAndTheOtherViewsKept)
{
    // Both rows have to exist before Open. The green pixel checked below shows that the stored
    // picture was loaded in place of the body picture.
    StoreRow(QStringLiteral("ER_frontback"), Solid(Qt::green));
    StoreRow(QStringLiteral("ER_side"), Solid(Qt::blue));
    frmAnatomicalDiagram& w = Open();
    EXPECT_EQ(w.Picture1->Image().pixelColor(5, 5), QColor(Qt::green));
    w.cmdClear_Click();
    CloseTheIncidentWindow();
    w.cmdSave->click();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // The front view was cleared and not drawn on again, so its row goes. The side view was
    // neither drawn nor cleared, so the save leaves its row alone.
    EXPECT_EQ(rows[0].fileName, "ER_side");
    EXPECT_FALSE(w.isVisible());
}

// Any store of a save that fails keeps the window open with the unsaved drawing and its flags, whatever the later
// steps did; the next save stores it.
TEST_F(AnatomicalDiagram, AFailedStoreKeepsTheWindowOpenWithTheDrawingEvenWhenALaterStoreWorked)
{
    // The condition refuses the front view alone. The side view is stored later in the same save
    // and succeeds, and that success must not hide the earlier failure.
    RefuseWrites("INSERT", "NEW.FileName = 'ER_frontback'");
    frmAnatomicalDiagram& w = Open();
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    w.cmdSide_Click();
    Drag(w.Picture2, {100, 100}, {400, 100});
    const QImage drawn = w.Picture1->Image();
    CloseTheIncidentWindow();
    w.cmdSave->click();

    const QStringList texts = MessageTexts();
    // The messages follow the order of the stores: the front view's error first, then the side
    // view's success.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("picture refused")) << texts[0].toStdString();
    EXPECT_EQ(texts[1], kUpdated);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Picture1->Image(), drawn);
    EXPECT_TRUE(w.FrontDrawn);
    ASSERT_EQ(Rows().size(), 1u);
    // The side view's store worked, but the front view is still unsaved: Exit asks.
    prompts_.Clear();
    // Cancel keeps the window and its drawing, which the second save further down needs.
    prompts_.Answer(ui::Answer::Cancel);
    w.cmdExit->click();
    EXPECT_EQ(prompts_.LastText(), "Do you want to save the changes before closing the application?");
    EXPECT_TRUE(w.isVisible());

    // With the refusal lifted, the same window can save again without any new drawing, because the
    // front view's flag was kept.
    session_.Conn().ExecuteNative(
        QStringLiteral("DROP TRIGGER \"%1\".refuse_picture_INSERT").arg(session_.Conn().SchemaName("PATIENT_DATA")));
    prompts_.Clear();
    CloseTheIncidentWindow();
    w.cmdSave->click();
    EXPECT_FALSE(w.isVisible());
    // Two rows and not three: the side view's row from the first save is not duplicated by the
    // second.
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(AnatomicalDiagram, ExitAsksWithChangesYesWithAFailedStoreStaysOpenNoStoresNothing)
{
    struct Case {
        const char* name;
        ui::Answer answer;
        bool refuse;
        bool open;
        std::size_t rows;
    };
    // Yes closes the window only if the store worked. With a refused store the result is the same
    // as for Cancel: the window stays open and there are no rows.
    const Case cases[] = {
        {"yes", ui::Answer::Yes, false, false, 1},
        {"yes, store refused", ui::Answer::Yes, true, true, 0},
        {"no", ui::Answer::No, false, false, 0},
        {"cancel", ui::Answer::Cancel, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the table is emptied for each of them and the expected
        // row counts start from zero.
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbpatientimage"));
        if (c.refuse)
            RefuseWrites();
        prompts_.Clear();
        frmAnatomicalDiagram& w = Open();
        Drag(w.Picture1, {100, 100}, {400, 100});
        const QImage drawn = w.Picture1->Image();
        prompts_.Answer(c.answer);
        // The incident window appears on the way to a store, so its handler is queued just for
        // Yes; for the other answers it would be left waiting.
        if (c.answer == ui::Answer::Yes)
            CloseTheIncidentWindow();
        w.cmdExit->click();
        ASSERT_FALSE(prompts_.Shown().empty());
        EXPECT_EQ(prompts_.Shown()[0].text, "Do you want to save the changes before closing the application?");
        EXPECT_EQ(prompts_.Shown()[0].buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(w.isVisible(), c.open);
        EXPECT_EQ(Rows().size(), c.rows);
        if (c.open) {
            EXPECT_EQ(w.Picture1->Image(), drawn);
        }
        // The trigger lives in the database and not in the window. Left in place, it would also
        // refuse the inserts of later steps.
        if (c.refuse)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER \"%1\".refuse_picture_INSERT")
                                              .arg(session_.Conn().SchemaName("PATIENT_DATA")));
    }
    // Nothing changed: no question.
    prompts_.Clear();
    frmAnatomicalDiagram& w = Open();
    w.cmdExit->click();
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AnatomicalDiagram, AtZQAVisitKeepsOneRowWhateverItsNameAndTheNextOpeningShowsIt)
{
    core::SiteCode = QStringLiteral("ZQ");
    // The name differs from both view names. At this site the visit alone identifies the row, so
    // the picture must be found all the same.
    StoreRow(QStringLiteral("OLD_NAME"), Solid(Qt::green));
    frmAnatomicalDiagram& w = Open(QStringLiteral("F"));
    // Pixel (900,700) lies outside the 800 by 550 body picture of this site, so green there can
    // only come from the stored picture.
    EXPECT_EQ(w.Picture1->Image().pixelColor(900, 700), QColor(Qt::green)) << "the visit's row loads whatever its name";
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    const QImage drawn = w.Picture1->Image();
    CloseTheIncidentWindow();
    w.cmdSave->click();
    const auto rows = Rows();
    // The save takes over the existing row and gives it the name ER_frontback; a second row beside
    // OLD_NAME would break the rule of one row for a visit.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fileName, "ER_frontback");
    frmAnatomicalDiagram& again = Open(QStringLiteral("F"));
    EXPECT_EQ(again.Picture1->Image(), drawn);
}

TEST_F(AnatomicalDiagram, TheDemoVisitOpensWithItsStoredDiagram)
{
    frmAnatomicalDiagram& w = Open(QStringLiteral("F"), QStringLiteral("000090003B"), QStringLiteral("00001006"));
    // The red count shows that a stored drawing was loaded and not a bare body picture. The side
    // view has no red but is not white, so it falls back to the body picture.
    EXPECT_GT(CountOf(w.Picture1->Image(), kRed), 100) << "the injuries marked in red";
    EXPECT_EQ(CountOf(w.Picture2->Image(), kRed), 0) << "no side view stored: the body picture";
    EXPECT_FALSE(AllWhite(w.Picture2->Image()));
    EXPECT_TRUE(prompts_.Shown().empty());
}

// ---- Printing

TEST_F(AnatomicalDiagram, APrintButtonStoresTheViewFirstThenPrintsTheStoredPicture)
{
    frmAnatomicalDiagram& w = Open();
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    const QImage drawn = w.Picture1->Image();
    // Only the report window is expected: a print button stores the view without showing the
    // incident window first.
    PrintTheReportWindow();
    w.cmdPrintFrontBack->click();
    EXPECT_EQ(MessageTexts(), QStringList{kUpdated});
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].visit, kVisit);
    EXPECT_EQ(printed_[0].picture.convertToFormat(QImage::Format_RGB32), drawn);
    // This flag is shared by the whole program, so it has to be down again once the print is over.
    EXPECT_FALSE(core::PrintTraumaPicture);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(Rows().size(), 1u);

    // A second run prints its own picture, not the first one's.
    Drag(w.Picture1, {100, 300}, {400, 300});
    // The view now holds both lines and the row already exists. A picture left over from the first
    // print would lack the line at height 300 and fail the comparison.
    const QImage second = w.Picture1->Image();
    PrintTheReportWindow();
    w.cmdPrintFrontBack->click();
    ASSERT_EQ(printed_.size(), 2u);
    EXPECT_EQ(printed_[1].picture.convertToFormat(QImage::Format_RGB32), second);
}

TEST_F(AnatomicalDiagram, TheDiagramStoresAndPrintsItsOwnVisitAfterThePatientListMovedToAnother)
{
    frmAnatomicalDiagram& w = Open();
    const QString other = QStringLiteral("000080001");
    // The program's current patient moves on after the window was opened. Everything stored or
    // printed from here on must come from the numbers Open gave the window, not from these shared
    // values.
    core::SelectedIdNum = other;
    core::SelectedHospNum = QStringLiteral("00001003");
    // The search object may be absent, in which case the two selected numbers alone carry the
    // change of patient.
    if (core::PatientSearch)
        core::PatientSearch->ValidateAdmission(other);
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    PrintTheReportWindow();
    w.cmdPrintFrontBack->click();
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].visit, kVisit);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].hospNum, kHospNum);
    EXPECT_TRUE(Rows(other).empty());
}

TEST_F(AnatomicalDiagram, APrintWhoseStoreFailsPrintsNothingAndKeepsTheDrawing)
{
    StoreRow(QStringLiteral("ER_side"), Solid(Qt::green)); // an older picture that must not go out
    // A row for the side view already exists, so the store is an update, and a trigger on INSERT
    // would not stop it.
    RefuseWrites("UPDATE");
    frmAnatomicalDiagram& w = Open();
    w.cmdSide_Click();
    w.btnRed1_Click();
    Drag(w.Picture2, {100, 100}, {400, 100});
    const QImage drawn = w.Picture2->Image();
    // No handler for a report window is queued, because the failed store has to end the run before
    // that window opens.
    w.cmdPrintSide->click();
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].contains("picture refused"));
    EXPECT_TRUE(printed_.empty());
    EXPECT_EQ(w.Picture2->Image(), drawn);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(AnatomicalDiagram, ClearedOrUnprintableViewsSayTheyDoNotExistAndPrintNothing)
{
    struct Case {
        const char* name;
        const char* site;
        const char* visit;
        bool clear;
        bool side;
        const char* message;
    };
    // At JUB the same two views carry other names: the first is the head, the second front and
    // back. The last case clears nothing: the drawing is stored for the visit, which gives one
    // row, but the print still says that the view does not exist.
    const Case cases[] = {
        {"front cleared", "ABC", kVisit, true, false, "Front or Back View doesn't exist."},
        {"side cleared", "ABC", kVisit, true, true, "Side View doesn't exist."},
        {"head cleared at JUB", "JUB", kVisit, true, false, "Head view doesn't exist."},
        {"front and back cleared at JUB", "JUB", kVisit, true, true, "Front and back view doesn't exist."},
        {"an admission", "ABC", "000080001", false, false, "Front or Back View doesn't exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::SiteCode = QString::fromLatin1(c.site);
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbpatientimage"));
        prompts_.Clear();
        frmAnatomicalDiagram& w = Open(QStringLiteral("M"), QString::fromLatin1(c.visit));
        if (c.side)
            w.cmdSide_Click();
        // The drawing comes before Clear, so the cleared cases also show that Clear cancels the
        // pending store of a view that was drawn on.
        Drag(c.side ? w.Picture2 : w.Picture1, {100, 100}, {400, 100});
        if (c.clear)
            w.cmdClear_Click();
        (c.side ? w.cmdPrintSide : w.cmdPrintFrontBack)->click();
        // The last message is taken because a successful store may have reported before it.
        EXPECT_EQ(MessageTexts().last(), c.message);
        EXPECT_TRUE(printed_.empty());
        EXPECT_EQ(Rows(QString::fromLatin1(c.visit)).size(), c.clear ? 0u : 1u);
    }
}

TEST_F(AnatomicalDiagram, SavePrintAndCloseAsksBeforeTheSecondPageAndCancelPrintsTheFirstOnlyAndCloses)
{
    // Both answers must leave two stored rows and a closed window; they differ only in whether the
    // second page is printed.
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
        SCOPED_TRACE(answer == ui::Answer::Ok ? "OK" : "Cancel");
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbpatientimage"));
        printed_.clear();
        prompts_.Clear();
        frmAnatomicalDiagram& w = Open();
        w.btnRed1_Click();
        Drag(w.Picture1, {100, 100}, {400, 100});
        w.cmdSide_Click();
        Drag(w.Picture2, {100, 400}, {400, 400});
        const QImage front = w.Picture1->Image();
        const QImage side = w.Picture2->Image();
        PrintTheReportWindow();
        prompts_.Answer(ui::Answer::Ok).Answer(ui::Answer::Ok).Answer(answer); // two stores, then the question
        // The second report window opens after OK alone, so its handler is queued for that answer
        // only.
        if (answer == ui::Answer::Ok)
            PrintTheReportWindow();
        w.cmdSavePrintClose->click();
        EXPECT_EQ(prompts_.LastText(), "Click OK to print next page. Click CANCEL to cancel printing.");
        ASSERT_EQ(printed_.size(), answer == ui::Answer::Ok ? 2u : 1u);
        EXPECT_EQ(printed_[0].picture.convertToFormat(QImage::Format_RGB32), front);
        if (answer == ui::Answer::Ok) {
            EXPECT_EQ(printed_[1].picture.convertToFormat(QImage::Format_RGB32), side);
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(Rows().size(), 2u);
    }
}

TEST_F(AnatomicalDiagram, SavePrintAndCloseWithAFailedStoreStaysOpenWithTheDrawingAndPrintsNothingOld)
{
    StoreRow(QStringLiteral("ER_frontback"), Solid(Qt::green));
    // The front view's row exists, so its store is an update and is refused. No answer or modal
    // handler is queued: after the error there must be no report window and no question about a
    // next page.
    RefuseWrites("UPDATE");
    frmAnatomicalDiagram& w = Open();
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    const QImage drawn = w.Picture1->Image();
    w.cmdSavePrintClose->click();
    EXPECT_TRUE(printed_.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Picture1->Image(), drawn);
    EXPECT_TRUE(w.FrontDrawn);
    // The side view was not drawn on, so the refused front view is the one store that reports.
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].contains("picture refused"));
}

TEST_F(AnatomicalDiagram, AtZQSavePrintAndCloseStoresTwiceAndPrintsTheFrontView)
{
    core::SiteCode = QStringLiteral("ZQ");
    frmAnatomicalDiagram& w = Open();
    w.btnRed1_Click();
    Drag(w.Picture1, {100, 100}, {400, 100});
    const QImage drawn = w.Picture1->Image();
    PrintTheReportWindow();
    w.cmdSavePrintClose->click();
    // Two successes are reported but a single row remains, since this site keeps one row for a
    // visit and the second store writes over the first. The list also shows that no question about
    // a next page was asked.
    EXPECT_EQ(MessageTexts(), (QStringList{kUpdated, kUpdated}));
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(printed_[0].picture.convertToFormat(QImage::Format_RGB32), drawn);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Rows().size(), 1u);
}

// ---- Opening from the menus

TEST_F(AnatomicalDiagram, TheMenusOpenTheRegisteredWindowWithThePatientAndTheCaption)
{
    // Registration is global to the process. It is undone at the end of the test, so that later
    // tests do not find the window registered.
    trauma::RegisterWindows();
    ASSERT_TRUE(core::IsWindowBuilt(core::windows::frmAnatomicalDiagram));
    prompts_.OnModal([](QDialog& dialog) {
        // The cast to a reference throws if another kind of window was opened. The checks sit in
        // the handler because that is where the test can reach the window, which ShowWindow
        // creates.
        auto& w = dynamic_cast<frmAnatomicalDiagram&>(dialog);
        EXPECT_EQ(w.windowTitle(), "Trauma Diagram - SANTOS, JUAN");
        EXPECT_EQ(w.PatientIdNum, kVisit);
        EXPECT_EQ(w.PatientHospNum, kHospNum);
        EXPECT_FALSE(AllWhite(w.Picture1->Image())) << "a male patient's body picture";
    });
    core::ShowWindow(core::windows::frmAnatomicalDiagram,
                     {{core::keys::SetSex, "M"},
                      {core::keys::SetIDNum, kVisit},
                      {core::keys::SetHospNum, kHospNum},
                      {core::keys::Caption, "Trauma Diagram - SANTOS, JUAN"}});
    core::UnregisterWindow(core::windows::frmAnatomicalDiagram);
    // A handler that never ran would leave its checks undone without a failure. Nothing pending
    // proves that the window was really opened.
    EXPECT_EQ(prompts_.Pending(), 0);
}

TEST(AnatomicalDiagramScreenFit, TheWindowFitsA1366By768ScreenAt150PercentWithItsButtonsShown)
{
    // When the helper returns true, there is nothing left to do in this call. The checks below run
    // in the case where it returns false.
    if (testsupport::RanOnSmallScreen("AnatomicalDiagramScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    // The available area leaves out space the system reserves, and the window is compared with its
    // frame, so the title bar and borders have to fit as well.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmAnatomicalDiagram window;
    window.SetSex(QStringLiteral("M"));
    window.SetIDNum(kVisit);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    for (QWidget* control : std::initializer_list<QWidget*>{window.btnEraser1, window.cmdRectangle, window.cmdColorPicker,
                                                            window.cmdClear, window.cmdIncident, window.cmdSave,
                                                            window.cmdSavePrintClose, window.cmdPrintSide,
                                                            window.cmdExit, window.Views}) {
        // A control's position is relative to its parent, so it is mapped to the window before the
        // test. The whole rectangle must lie inside the window; a button cut off at the edge
        // fails.
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(shown)) << control->objectName().toStdString();
    }
}

} // namespace
