/*
 * Resolves typed text to one code and description by counting the rows a query returns: one row is
 * taken directly, none shows a message, several open a modal pick window. Both searches follow
 * this path and share the same two result fields, so a later success replaces the earlier one
 * whichever kind it was. Callers should read the result only after True.
 */
#include "registration/clsSearcher.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/Error.h"
#include "platform/db/Like.h"
#include "registration/frmSearcher.h"
#include "platform/ui/Prompts.h"

#include <QApplication>

namespace registration
{

namespace
{

// Used for the direct call and inside the pick window's query text, so both ask the same
// procedure.
const QString kAdmissionTypeProcedure = QStringLiteral("PATIENT_DATA..sp_Adm_SearchAdmissionType");

void ShowInvalidCode()
{
    core::Notify(QStringLiteral("Invalid code."), ui::Icon::Critical);
}

// Holds copies of the pick window's results, because the window itself is gone once Pick returns;
// by default it counts as nothing picked.
struct Picked {
    bool valid = false;
    QString code;
    QString description;
};

// Shows the pick window over the active window; a database error while it lists its rows reaches the caller.
Picked Pick(const QString& caption, const QString& criteria, const QString& query)
{
    frmSearcher picker(QApplication::activeWindow());
    picker.setSearchCaption(caption);
    picker.setCriteria(criteria);
    picker.setQuery(query);
    // Caption, criteria and query are set before the rows are loaded, and the loading is done
    // before the window shows.
    picker.Form_Load();
    ui::ShowModal(picker);
    return {picker.Valid(), picker.Code(), picker.Description()};
}

} // namespace

bool clsSearcher::SearchAdmissionType(QString& code)
{
    // Errors from the pick window's loading land here as well, so a failure in either step ends in
    // the error box and False.
    try {
        db::Recordset rs = core::Conn().OpenProcedure(kAdmissionTypeProcedure, {code});
        if (rs.RecordCount() == 1) {
            code_ = rs.Text(QStringLiteral("Code"));
            description_ = rs.Text(QStringLiteral("Description"));
            return true;
        }
        if (rs.RecordCount() == 0) {
            ShowInvalidCode();
            return false;
        }
        const Picked picked = Pick(QStringLiteral("Admission Types"), code,
                                   QStringLiteral("EXEC ") + kAdmissionTypeProcedure + QStringLiteral(" '##'"));
        if (!picked.valid)
            return false;
        code_ = picked.code;
        description_ = picked.description;
        return true;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

bool clsSearcher::SearchVessel(QString& name)
{
    // The name goes in as a prefix pattern, and the escape clause appended to the statement
    // belongs to that pattern; the two must stay together.
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral(
                "SELECT vesselcode, vesselname FROM BUILD_FILE..tbCoVessel WHERE vesselname LIKE ?")
                + QLatin1String(db::kLikeEscape),
            {db::LikePrefix(name)});
        if (rs.RecordCount() == 1) {
            code_ = rs.Text(QStringLiteral("vesselcode"));
            description_ = rs.Text(QStringLiteral("vesselname"));
            return true;
        }
        if (rs.RecordCount() == 0) {
            ShowInvalidCode();
            return false;
        }
        // The list is not narrowed by the typed text: if two of fifty vessels match, the query
        // still selects all fifty, in code order.
        const Picked picked =
            Pick(QStringLiteral("Vessels"), name,
                 QStringLiteral("SELECT vesselname, vesselcode FROM BUILD_FILE..tbCoVessel ORDER BY vesselcode"));
        if (!picked.valid)
            return false;
        code_ = picked.code;
        description_ = picked.description;
        return true;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return false;
    }
}

clsSearcher& AdmTypeSearcher()
{
    static clsSearcher searcher;
    return searcher;
}

} // namespace registration
