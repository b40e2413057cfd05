#pragma once

// The program's laboratory result viewer (LabResultBrowser, SuiteComponents.h) as the windows use it.

namespace components {
class Labresultviewer;
}

namespace core {

// Sets the viewer's panic-value print flag; nothing happens while there is no viewer, and no failure reaches the
// caller. The flag stays as set until the next call: callers still hand Show_Results every property, the flag
// included, so a call never depends on it.
void SetPanicValuePrint(bool flag);

// Makes the viewer print through the program's report engine (PrepareReport with the Reports folder's file,
// then a direct print), so that the print carries the hospital's name and address. The main window does this
// when it creates the viewer.
void ConnectLabResultViewer(components::Labresultviewer& viewer);

} // namespace core
