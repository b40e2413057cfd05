#pragma once

// The printed report of one heart-station result: the heart station's log book (Cardio..tbHrtLogBook) names, for
// each request, the result form it was resulted on and, for a treadmill exercise test, the protocol; the report of
// that form opens in a new modeless report window with the request number as its one parameter.

#include <QString>
#include <QVariant>

namespace core {

class clsHeartViewer {
public:
    // One form of the table: the report file in the Reports folder and the report window's title.
    struct Form {
        const char* file;
        const char* title;
    };

    // Shows the request's result report, or nothing (no log-book row, a form type outside the table, a treadmill
    // test of another protocol): no message then. The first log-book row of the request decides; the form type is
    // compared exactly (letter case and blanks count). A database or report error shows the common error box.
    void ViewHeartResult(const QString& requestNum);

    // The form of a log-book row: nullptr when it has no report.
    static const Form* FormOf(const QString& formType, const QVariant& treadmillType);
};

// The program's one heart-result viewer, made on first use.
clsHeartViewer& HeartViewer();

} // namespace core
