/*
 * Saves a nursing note through a stored procedure, lists a patient's notes as text rows and reads
 * a single note by its TransNum.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

namespace chart::data {

void SaveNursingNotes(db::Connection& connection, const NurseNote& note)
{
    connection.ExecuteProcedure(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
                                {note.IdNum, db::DateArg{note.Transdate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")},
                                 note.Notes, note.Dayshift, note.UserID, note.StationID});
}

std::vector<QStringList> GetNotes(db::Connection& connection, const QString& idNum)
{
    db::Recordset notes = connection.OpenProcedure(QStringLiteral("STATION..Nurse_GetNotes"), {idNum});
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(notes.RecordCount()));
    for (; !notes.IsEOF(); notes.MoveNext()) {
        QStringList row;
        // The columns are copied as the procedure returns them, so the width and order of a row
        // follow the server's result and not a list kept here.
        for (int i = 0; i < notes.FieldCount(); ++i)
            row << notes.Text(i);
        rows.push_back(row);
    }
    return rows;
}

std::optional<StoredNote> ReadNote(db::Connection& connection, const QString& transNum)
{
    const db::Recordset note =
        connection.OpenRecordset(QStringLiteral("SELECT Transdate, Dayshift, Notes FROM STATION..tbNurseNotes "
                                                "WHERE TransNum = ?"),
                                 {transNum});
    if (note.IsEOF())
        return std::nullopt;
    // Fields are read by position (0 Transdate, 1 Dayshift, 2 Notes), so the SELECT list and these
    // indexes must change together. The date is parsed back from its text.
    return StoredNote{db::ParseDateText(note.Text(0)), note.Text(1), note.Text(2)};
}

} // namespace chart::data
