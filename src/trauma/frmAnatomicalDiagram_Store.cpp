// The trauma diagram's stored pictures: loading a stored view at opening, storing the drawn views and deleting the
// cleared ones, the buttons that save, print and close, and the print of a view on the trauma report.

#include "trauma/frmAnatomicalDiagram.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "platform/db/Error.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/DrawingSurface.h"
#include "platform/ui/Prompts.h"
#include "trauma/AnatomicalDiagramData.h"

#include <QDir>
#include <QImage>
#include <QTemporaryFile>

#include <exception>

namespace trauma {

namespace {

const QString kFrontView = QStringLiteral("ER_frontback");
const QString kSideView = QStringLiteral("ER_side");

void Warn(const QString& description, ui::Icon icon)
{
    ui::MsgBox(description, ui::Buttons::Ok, icon, QStringLiteral("Warning"));
}

// The stored bytes as a picture: whatever picture they hold.
QImage DecodePicture(const QByteArray& bytes)
{
    const QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        throw db::Error(QStringLiteral("Invalid picture"));
    return picture;
}

QString EmployeeCode() { return core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString(); }

} // namespace

bool frmAnatomicalDiagram::LoadOnePictureFromDBOnly(ui::DrawingSurface* box, const QString& fileName)
{
    setCursor(Qt::WaitCursor);
    try {
        const std::optional<QByteArray> bytes = ReadStoredPicture(core::Conn(), PatientIdNum, fileName);
        if (!bytes)
            return false;
        box->SetBackgroundPicture(DecodePicture(*bytes));
        return true;
    } catch (const std::exception& e) {
        Warn(core::ErrorDescription(e), ui::Icon::Information);
        return false;
    }
}

bool frmAnatomicalDiagram::LoadOnePictureFromDBOnly_ZQ(ui::DrawingSurface* box)
{
    setCursor(Qt::WaitCursor);
    try {
        const std::optional<QByteArray> bytes = ReadFirstStoredPicture(core::Conn(), PatientIdNum);
        if (!bytes)
            return false;
        box->SetBackgroundPicture(DecodePicture(*bytes));
        return true;
    } catch (const std::exception& e) {
        Warn(core::ErrorDescription(e), ui::Icon::Critical);
        return false;
    }
}

// The box's image goes in as a Windows bitmap, encoded in memory; the bytes are checked to read back as a picture
// before they are stored.
void frmAnatomicalDiagram::SaveOnePictureToDB(ui::DrawingSurface* box, const QString& fileName)
{
    SetBusy();
    try {
        StoredPicture picture;
        picture.PatImage = box->Bitmap();
        if (QImage::fromData(picture.PatImage, "BMP").isNull()) {
            LastStoreOK = false;
            NoteStoreOutcome();
            SetNormalPointer();
            ui::MsgBox(QStringLiteral("Invalid Picture File."), ui::Buttons::Ok, ui::Icon::Information,
                       QStringLiteral("Oops!"));
            return;
        }
        core::RefreshServerDate();
        picture.IDNum = PatientIdNum;
        picture.HospNum = PatientHospNum;
        picture.FileName = fileName;
        picture.DoctorID = EmployeeCode();
        picture.TransDate = core::ServerNow;
        WriteStoredPicture(core::Conn(), picture, core::AtSite("ZQ"));
        IsChanged = false;
        LastStoreOK = true;
        SetNormalPointer();
        ui::MsgBox(QStringLiteral("Trauma Diagram Updated."), ui::Buttons::Ok, ui::Icon::Information,
                   QStringLiteral("Notification"));
    } catch (const std::exception& e) {
        LastStoreOK = false;
        NoteStoreOutcome();
        SetNormalPointer();
        Warn(core::ErrorDescription(e), ui::Icon::Information);
    }
}

void frmAnatomicalDiagram::DeleteOnePictureFromDB(const QString& fileName)
{
    try {
        DeleteStoredPicture(core::Conn(), PatientIdNum, fileName);
        LastStoreOK = true;
        IsChanged = false;
    } catch (const std::exception& e) {
        LastStoreOK = false;
        NoteStoreOutcome();
        Warn(core::ErrorDescription(e), ui::Icon::Critical);
    }
}

void frmAnatomicalDiagram::NoteStoreOutcome()
{
    if (!LastStoreOK)
        storeFailed_ = true;
}

bool frmAnatomicalDiagram::HasPrintableView(const QString& fileName)
{
    return HasPrintablePicture(core::Conn(), PatientIdNum, fileName);
}

void frmAnatomicalDiagram::StoreChangedViews()
{
    storeFailed_ = false;
    if (FrontCleared)
        DeleteOnePictureFromDB(kFrontView);
    if (SideCleared)
        DeleteOnePictureFromDB(kSideView);
    if (FrontDrawn)
        SaveOnePictureToDB(Picture1, kFrontView);
    if (SideDrawn)
        SaveOnePictureToDB(Picture2, kSideView);
    // A later step that worked must not make the window look saved while a view's drawing is still not stored:
    // Exit would then close without asking.
    if (storeFailed_)
        IsChanged = true;
}

// Closes only when every delete and store of this save worked; after a failure each message has been shown and the
// window stays open with the drawing and its flags, so that the nurse can save again.
void frmAnatomicalDiagram::cmdSave_Click()
{
    if (!OpenTextLabel && !IsChanged && !FrontDrawn && !SideDrawn) {
        ui::MsgBox(QStringLiteral("Please make some changes before hitting 'Save & Button'."), ui::Buttons::Ok,
                   ui::Icon::Information, QStringLiteral("Notification"));
        return;
    }
    CommitOpenLabel();
    cmdIncident_Click();
    StoreChangedViews();
    if (storeFailed_)
        return;
    FrontDrawn = SideDrawn = LastStoreOK = false;
    accept();
}

void frmAnatomicalDiagram::cmdExit_Click()
{
    if (!IsChanged) {
        reject();
        return;
    }
    const ui::Answer answer =
        ui::MsgBox(QStringLiteral("Do you want to save the changes before closing the application?"),
                   ui::Buttons::YesNoCancel, ui::Icon::Question, QStringLiteral("Confirmation"));
    if (answer == ui::Answer::Yes) {
        cmdSave_Click(); // it closes the window when every store worked, and only then
        return;
    }
    if (answer == ui::Answer::No) {
        FrontCleared = SideCleared = IsChanged = false;
        reject();
    }
}

// One view on the trauma report. A view whose print button was used is stored and loaded back first; when that
// store (or the load back) fails nothing is printed, so that an older picture never goes out in its place.
bool frmAnatomicalDiagram::PrintView(ui::DrawingSurface* box, const QString& fileName, bool storeFirst,
                                     const QString& missing)
{
    if (storeFirst) {
        SetBusy();
        storeFailed_ = false;
        SaveOnePictureToDB(box, fileName);
        if (storeFailed_ || !LoadOnePictureFromDBOnly(box, fileName)) {
            storeFailed_ = true;
            SetNormalPointer();
            return false;
        }
    }
    if (HasPrintableView(fileName)) {
        // The picture goes to the report engine through a private file of its own, removed once the report
        // window has closed.
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("trauma-XXXXXX.bmp")));
        if (!file.open())
            throw db::Error(QStringLiteral("The picture to print cannot be written: %1").arg(file.errorString()));
        const QByteArray bytes = ui::DrawingSurface::EncodeBitmap(box->BackgroundPicture());
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw db::Error(QStringLiteral("The picture to print cannot be written: %1").arg(file.errorString()));
        core::TraumaPictureFile = file.fileName();
        core::PrintTraumaPicture = true;
        core::PrepareReport(login::ReportsFolder() + QStringLiteral("/Trauma.rpt"), {PatientIdNum});
        core::ShowReport(false, QStringLiteral("Trauma Diagram"), false, true, 125);
        core::PrintTraumaPicture = false;
        core::TraumaPictureFile.clear();
    } else {
        ui::MsgBox(missing, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
    }
    SetNormalPointer();
    return true;
}

bool frmAnatomicalDiagram::PrintFrontBackView()
{
    return PrintView(Picture1, kFrontView, StoreFrontBeforePrint, QStringLiteral("Front or Back View doesn't exist."));
}

bool frmAnatomicalDiagram::PrintSideView()
{
    return PrintView(Picture2, kSideView, StoreSideBeforePrint, QStringLiteral("Side View doesn't exist."));
}

bool frmAnatomicalDiagram::PrintAllViews()
{
    if (HasPrintableView(kFrontView)) {
        if (!PrintFrontBackView())
            return false;
        if (HasPrintableView(kSideView)) {
            const ui::Answer next =
                ui::MsgBox(QStringLiteral("Click OK to print next page. Click CANCEL to cancel printing."),
                           ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Anatomical Diagram Printing"));
            if (next != ui::Answer::Ok)
                return true;
            if (!PrintSideView())
                return false;
        }
    } else if (HasPrintableView(kSideView)) {
        if (!PrintSideView())
            return false;
    }
    SetNormalPointer();
    return true;
}

bool frmAnatomicalDiagram::PrintFrontBackButton()
{
    StoreFrontBeforePrint = true;
    if (FrontCleared) {
        ui::MsgBox(core::AtSite("JUB") ? QStringLiteral("Head view doesn't exist.")
                                       : QStringLiteral("Front or Back View doesn't exist."),
                   ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
        return true;
    }
    return PrintFrontBackView();
}

namespace {

// A failure of a print button (the print check, the print file, the report engine): the error box, no picture
// left waiting for the next report, the normal pointer; the window stays open.
template <class Work>
void PrintGuarded(QWidget* window, Work&& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        core::PrintTraumaPicture = false;
        core::TraumaPictureFile.clear();
        window->setCursor(Qt::ArrowCursor);
        core::ShowErrorBox(e);
    }
}

} // namespace

void frmAnatomicalDiagram::cmdPrintFrontBack_Click()
{
    PrintGuarded(this, [this] { PrintFrontBackButton(); });
}

void frmAnatomicalDiagram::cmdPrintSide_Click()
{
    PrintGuarded(this, [this] {
        StoreSideBeforePrint = true;
        if (SideCleared) {
            ui::MsgBox(core::AtSite("JUB") ? QStringLiteral("Front and back view doesn't exist.")
                                           : QStringLiteral("Side View doesn't exist."),
                       ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Notification"));
            return;
        }
        PrintSideView();
    });
}

// Stores what changed, loads the stored views back and prints them, then closes. When a store or delete fails the
// window stays open with the drawing as it is, and nothing is printed.
void frmAnatomicalDiagram::cmdSavePrintClose_Click()
{
    PrintGuarded(this, [this] {
        SetBusy();
        CommitOpenLabel();
        StoreChangedViews();
        if (storeFailed_) {
            SetNormalPointer();
            return;
        }
        if (LastStoreOK)
            FrontDrawn = SideDrawn = false;
        LoadOnePictureFromDBOnly(Picture1, kFrontView);
        LoadOnePictureFromDBOnly(Picture2, kSideView);
        const bool printed = core::AtSite("ZQ") ? PrintFrontBackButton() : PrintAllViews();
        SetNormalPointer();
        if (printed)
            accept();
    });
}

} // namespace trauma
