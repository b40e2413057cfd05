#pragma once

#include <QString>
#include <QStringList>

namespace login {

// The program folder (the executable's folder): it holds Reports/ and resources/.
QString ProgramFolder();
QString ReportsFolder();
// Where report definitions are looked for, in this order: a folder a test put first (SetReportsOverlayFolder),
// the program's Reports folder, the program folder.
QStringList ReportSearchFolders();
void SetReportsOverlayFolder(const QString& folder); // tests (empty: none)
QString ResourcesFolder();
void SetResourcesFolder(const QString& folder); // tests (empty: the program folder's again)

// The user's data folder, readable only by the user: the embedded database, the daily logs, temporary pictures.
// Created on first use.
QString DataFolder();
void SetDataFolder(const QString& folder); // tests

// Maps a Windows path with a drive letter ("C:\temp\Trauma.jpg") into the user's data folder
// (<data>/temp/Trauma.jpg); any other path is returned with forward slashes.
QString MapWindowsPath(const QString& path);

// Makes every file and folder the process creates from now on readable and writable by the user alone, whatever
// the umask it was started with (the settings, the embedded database and its journals, logs, pictures). Called
// first thing by the program and its tools.
void MakeNewFilesPrivate();

// Creates a folder (and its parents) readable only by the user. Errors are ignored.
void EnsurePrivateFolder(const QString& path);

} // namespace login
