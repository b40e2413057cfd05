#pragma once

// The trauma diagram of one ER visit: the nurse marks the patient's injuries on outline pictures of the body with a
// pen, an eraser, straight lines, rectangles, ellipses and typed text, in a chosen colour and width. Two views share
// one place on the window, shown one at a time: the front view (Picture1, the front and back of the body; at JUB the
// head) and the side view (Picture2, both sides; at JUB the front and back). At ZQ there is the front view only.
//
// Each view is kept as one picture row of the visit (PATIENT_DATA..tbpatientimage), a Windows bitmap of the whole
// view. The opener sets the patient's sex, the visit and the hospital number, then the caption, and shows the
// window modally. The window stores a changed view and deletes a cleared one when the nurse saves, and prints a
// stored view on the trauma report. It closes after a save only when every store and delete of that save worked:
// after a failure the unsaved drawing stays on screen, and nothing older is printed in its place.
//
// frmAnatomicalDiagram.cpp: the window, its opening and the drawing tools; frmAnatomicalDiagram_Store.cpp: the
// stored pictures, the buttons that save, print and close; frmAnatomicalDiagram_Pictures.cpp: the body pictures
// and pointer icons, drawn by the program.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace ui {
class DrawingSurface;
}

namespace trauma {

class DotFrame;

// The pictures the window draws on: the body outlines by site and sex, and the pointer icons.
enum class BodyPicture { None, JUBFrontBack, JUBHead, Vorsand, MaleFrontBack, MaleSides, FemaleFrontBack, FemaleSides };
QImage DrawBodyPicture(BodyPicture picture);
enum class PointerIcon { Pen, Eraser, Text };
QImage DrawPointerIcon(PointerIcon icon);

class frmAnatomicalDiagram : public QDialog {
    Q_OBJECT
public:
    explicit frmAnatomicalDiagram(QWidget* parent = nullptr);
    ~frmAnatomicalDiagram() override;

    void SetSex(const QString& sex) { PatientSex = sex; }
    void SetIDNum(const QString& idNum) { PatientIdNum = idNum; }
    void SetHospNum(const QString& hospNum) { PatientHospNum = hospNum; }

    // The drawing boxes are 1,000 by 752 pixels; the body picture at ZQ takes 800 by 550 of them.
    static constexpr int BoxWidth = 1000;
    static constexpr int BoxHeight = 752;

    // ---- Controls
    QFrame* Picture3 = nullptr; // the tool strip
    QLabel* Label3 = nullptr;
    QPushButton* btnEraser1 = nullptr;
    QPushButton* btnText1 = nullptr;
    QPushButton* btnPencil1 = nullptr;
    QPushButton* btnLine = nullptr;
    QPushButton* cmdOval = nullptr;
    QPushButton* cmdRectangle = nullptr;
    QFrame* shColor = nullptr;
    QPushButton* cmdColorPicker = nullptr;
    QPushButton* btnBlack1 = nullptr; // out of sight: Alt+B
    QPushButton* btnRed1 = nullptr;   // out of sight
    DotFrame* FraOptDot = nullptr;
    std::array<QPushButton*, 8> cmdDot{}; // out of sight: Alt+1 to Alt+8
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdFrontBack = nullptr;
    QPushButton* cmdSide = nullptr;
    QPushButton* cmdIncident = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSavePrintClose = nullptr;
    QPushButton* cmdPrintFrontBack = nullptr;
    QPushButton* cmdPrintSide = nullptr;
    QPushButton* cmdExit = nullptr;
    QScrollArea* Views = nullptr; // the place both drawing boxes share
    QStackedWidget* ViewStack = nullptr;
    ui::DrawingSurface* Picture1 = nullptr; // front view
    ui::DrawingSurface* Picture2 = nullptr; // side view
    std::vector<QLabel*> lblArr;  // text labels of Picture1 (no template element: index 0 is the first text)
    std::vector<QLabel*> lblArr1; // text labels of Picture2
    QTimer* Timer1 = nullptr;     // the text caret

    // ---- Window state (each opening starts afresh)
    QString PatientSex;
    QString PatientIdNum;
    QString PatientHospNum;
    QString CurrentTool = QStringLiteral("Pencil");
    quint32 CurrentColor = 0;    // a Windows colour value, 0x00BBGGRR
    quint32 DialogColor = 0;     // the colour dialog's last colour
    int PenWidth = 2;
    double TextSize = 10.25;
    int ChosenDot = 1;
    QLabel* OpenTextLabel = nullptr;
    double ShapeStartX = 0;
    double ShapeStartY = 0;
    double LastX = 0;
    double LastY = 0;
    bool IsChanged = false;
    bool FrontDrawn = false;
    bool SideDrawn = false;
    bool FrontCleared = false;
    bool SideCleared = false;
    bool LastStoreOK = false;
    bool StoreFrontBeforePrint = false;
    bool StoreSideBeforePrint = false;

    // The width dots: fill colour of each (black or white) and the marker square's left and top, in twips of the
    // dot frame.
    std::array<QColor, 8> DotColor{};
    QPoint DotMarker{300, 180};

    // ---- Opening and the drawing tools
    void Form_Load();
    void btnPencil1_Click();
    void btnEraser1_Click();
    void btnText1_Click();
    void btnLine_Click();
    void cmdRectangle_Click();
    void cmdOval_Click();
    void btnBlack1_Click();
    void btnRed1_Click();
    void cmdColorPicker_Click();
    // A press on the dot frame, at x, y twips of the frame.
    void FraOptDot_MouseDown(Qt::MouseButton button, double x, double y);
    void cmdDot_Click(int index);
    void cmdClear_Click();
    void cmdFrontBack_Click();
    void cmdSide_Click();
    void cmdIncident_Click();
    void Timer1_Timer();
    // The pointer and the keys on a drawing box, in pixels of the box.
    void Box_MouseDown(ui::DrawingSurface* box, Qt::MouseButton button, double x, double y);
    void Box_MouseMove(ui::DrawingSurface* box, Qt::MouseButtons buttons, double x, double y);
    void Box_MouseUp(ui::DrawingSurface* box, Qt::MouseButton button, double x, double y);
    void Box_KeyPress(ui::DrawingSurface* box, int keyAscii);

    // ---- Stored pictures, saving and printing
    // True when the visit's stored picture of that name was loaded into the box as its background picture.
    bool LoadOnePictureFromDBOnly(ui::DrawingSurface* box, const QString& fileName);
    // The visit's first picture row, whatever its name (ZQ).
    bool LoadOnePictureFromDBOnly_ZQ(ui::DrawingSurface* box);
    void SaveOnePictureToDB(ui::DrawingSurface* box, const QString& fileName);
    void DeleteOnePictureFromDB(const QString& fileName);
    bool HasPrintableView(const QString& fileName);
    void cmdSave_Click();
    void cmdExit_Click();
    void cmdSavePrintClose_Click();
    void cmdPrintFrontBack_Click();
    void cmdPrintSide_Click();

    // The body picture of each view at this site for this patient (None when there is none).
    BodyPicture FrontBodyPicture() const;
    BodyPicture SideBodyPicture() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class DotFrame;
    void BuildStrip();
    void ConnectBox(ui::DrawingSurface* box);
    // The tool buttons' common part: the tool, both boxes' colour and pointer.
    void ChooseTool(const QString& tool, const QColor& foreground, const QCursor& pointer);
    void SelectCurrentTool();
    void ApplyColor(quint32 color);
    void ChooseTextSize(double points);
    // Paints the view's body picture into the box's image over what is drawn (nothing without one).
    void PaintBodyPicture(ui::DrawingSurface* box, BodyPicture picture);
    std::vector<QLabel*>& LabelsOf(ui::DrawingSurface* box);
    ui::DrawingSurface* BoxOf(const QLabel* label) const;
    // Writes the open label's text into its own box and closes it (an empty one is only closed).
    void CommitOpenLabel();
    // A store or delete of this save that failed; a save closes the window only when none did.
    void NoteStoreOutcome();
    // The steps a save runs: the deletes of the cleared views, then the stores of the drawn ones.
    void StoreChangedViews();
    // One view's print step; false when its store before the print failed (nothing is printed then).
    bool PrintView(ui::DrawingSurface* box, const QString& fileName, bool storeFirst, const QString& missing);
    bool PrintFrontBackView();
    bool PrintSideView();
    // Both views' pages; false when a store before a print failed.
    bool PrintAllViews();
    // The front view's print button; false when its store failed.
    bool PrintFrontBackButton();
    void SetBusy();
    void SetNormalPointer();

    bool loaded_ = false;
    bool storeFailed_ = false; // a store or delete of the running save failed
};

// Sets the patient, the visit, the hospital number and the caption from the opener's values, then shows the
// window modally.
core::WindowValues ShowAnatomicalDiagram(const core::WindowValues& values);

} // namespace trauma
