#pragma once

// Making the controls of a window built in code: each named as the window's handlers and tests find it, with the
// look the station's windows share. Positions and sizes are the caller's (SetGeometryTwips, or a layout).

#include <QFont>
#include <QFrame>
#include <QStyle>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ui {

// The caption colour of the station's frames (a Windows colour value: navy).
constexpr quint32 NavyCaption = 0x800000;

// A control of type T with that object name.
template <class T>
T* New(QWidget* parent, const QString& name)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
}

// The name of a member of a control array: "name(index)".
QString Indexed(const char* name, int index);

// A label with that text (named when a name is given).
QLabel* NewLabel(QWidget* parent, const QString& text, const QString& name = {});
// The sunken label beside a code box that shows the code's description; it takes the row's spare width.
QLabel* NewDescription(QWidget* parent, const QString& name);
// A text box; a fixed width in twips and a most number of characters when they are given (not 0).
QLineEdit* NewBox(QWidget* parent, const QString& name, int widthTwips = 0, int maxLength = 0);
// A box that shows a value the window looked up: read-only, and Tab passes it by.
QLineEdit* NewShownBox(QWidget* parent, const QString& name);
// The "..." button beside a code box that opens its pick list.
QPushButton* NewLookupButton(QWidget* parent, const QString& name);
// Option `index` of the option array `name`, and a check box, with their captions.
QRadioButton* NewOption(QWidget* parent, const char* name, int index, const QString& caption);
QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption);
// A date box of "MM/dd/yyyy" with a calendar to pick from.
QDateEdit* NewDatePicker(QWidget* parent, const QString& name);

// A frame whose caption alone takes the caption colour; the controls inside keep their own colours.
QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& title, quint32 captionColor = NavyCaption);
// The caption colour of a frame made by NewFrame, or the text colour of any other control (nothing for null). The
// colour set is kept on the control as the property "captionColor".
void SetCaptionColor(QWidget* control, quint32 color);
// The colour SetCaptionColor set, else the control's text colour; 0 for null.
quint32 CaptionColor(const QWidget* control);

// A flat coloured area (a band, a shape) with a Windows colour value for its back colour.
QFrame* NewShape(QWidget* parent, const QString& name, quint32 backColor, QFrame::Shape shape = QFrame::Box);

// A button that shows one of the style's pictures, with its tip when one is given; iconPixels, when not 0, is the
// picture's size, and a raised button is flat until the mouse is over it.
QToolButton* NewPictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture,
                              const QString& tip = {}, int iconPixels = 0, bool raised = false);

// A font of that family and size in points.
QFont NewFont(const QString& family, double points, bool bold = false, bool italic = false);

// The layouts of windows that resize: a grid, a row and a column with the station's spacing (the row's and the
// column's margins when they are a widget's own layout), and a row of controls side by side in one grid cell.
QGridLayout* Grid(QWidget* parent);
QHBoxLayout* Row(QWidget* parent = nullptr);
QVBoxLayout* Column(QWidget* parent = nullptr);
QHBoxLayout* Cell(std::initializer_list<QWidget*> controls);

} // namespace ui
