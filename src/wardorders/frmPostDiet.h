#pragma once

// "Post New Diet": a new diet order for the admission whose chart is open. It shows the current diet, takes the
// new one from the suite's diet list, the remarks and an extra meal, and posts the order with a line of the station
// log in one transaction for the nurse who signs in. The chart reads the diet again when the window has closed.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wardorders {

class frmPostDiet : public QDialog {
    Q_OBJECT
public:
    explicit frmPostDiet(QWidget* parent = nullptr);

    QLineEdit* txtOldDiet = nullptr;
    QLineEdit* txtNewDiet = nullptr;
    QToolButton* cmdSearchDiet = nullptr;
    QLineEdit* txtDietCode = nullptr; // hidden: the code the save posts
    QPlainTextEdit* txtRemarks = nullptr;
    QCheckBox* chkExtraMeal = nullptr;
    QPushButton* Command1[2] = {}; // 0 "&Save", 1 "&Close"

    // False when the current diet could not be read (the error box was shown; the window stays usable).
    bool Form_Load();
    // The diet list with that search text; true when a diet was found or picked.
    bool DietLookup(const QString& text);
    void Command1_Click(int index);

    // The name of the diet whose code the save posts (the one loaded, or the last one looked up).
    const QString& PostedDietName() const { return dietName_; }

private:
    void Save();
    QString LogRemark() const;

    QString idNum_;            // the visit the window was opened for (the chart's, at the opening)
    QString hospNum_;
    QString loadedRemarks_;    // the remarks as the opening left them, for the station log
    QString dietName_;         // the name of txtDietCode's diet
    QString lookedUpText_;     // what the last look-up (or the opening) put into txtNewDiet
    QString filledRemarks_;    // what the last look-up (or the opening) put into txtRemarks
};

// The window as the chart's "Change Diet" shows it: modal, over the open chart. Nothing goes in or comes back.
core::WindowValues ShowPostDiet(const core::WindowValues& values);

} // namespace wardorders
