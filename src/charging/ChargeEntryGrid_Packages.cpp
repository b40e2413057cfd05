// The package rows of the charge entry grid: the "&View ER Package" button's work (the tag test, the package
// picker by name, the rows painted and their prices hidden).

#include "charging/ChargeEntryGrid.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace charging {

// Hands the entry grid to the package picker and then marks the rows that carry a package code.
// The picker receives the grid object itself, so the painting that follows works on the rows as
// the picker left them. A row counts as a package row solely by its ItemPackageID cell, and each
// painting pass walks the whole grid again.
void ChargeEntryGrid::ViewERPackage()
{
    core::Guarded([this] {
        const bool admission = context_.visit ? context_.visit->PatientKind == QLatin1String("I") : !OutPatient();
        if (admission && core::AppParams.DisablePackageIfNotTagged() && !core::HasPackageTag(IdNum().trimmed())) {
            core::Notify(QStringLiteral("Sorry, no package was tagged for this patient.\r\n\r\n"
                                        "Please call the Admitting Department."));
            return;
        }
        core::ShowWindow(core::windows::frmListPackage,
                         {{core::keys::SourceGrid, QVariant::fromValue<QObject*>(Grid())},
                          {core::keys::PackageGrid, QVariant::fromValue<QObject*>(packageItems_)}});
        Color_PackageRows();
        const int last = Grid()->Rows() - 1;
        // When the grid already stands on that cell there is no move to make, so the entry steps
        // are run directly.
        if (Grid()->Row() == last && Grid()->Col() == cg::DeptCode)
            entry_->EnterCellSteps();
        else
            entry_->MoveTo(last, cg::DeptCode);
    });
    // Stands outside the lambda because the early return for an untagged patient leaves only the
    // lambda.
    entry_->txtEntry()->hide();
}

void ChargeEntryGrid::Color_PackageRows()
{
    constexpr quint32 PackageColor = 0xC0C0FF;
    ui::FlexGrid* grid = Grid();
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, cg::ItemPackageID).isEmpty())
            continue;
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setCellBackColor(r, c, PackageColor);
    }
    if (core::AppParams.HidePackageItemPrice())
        Hide_PackagePrices();
}

void ChargeEntryGrid::Hide_PackagePrices()
{
    // Must stay equal to the colour in Color_PackageRows: the prices are hidden only by taking the
    // colour of their background, and the cells keep their values.
    constexpr quint32 PackageColor = 0xC0C0FF;
    ui::FlexGrid* grid = Grid();
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, cg::ItemPackageID).isEmpty())
            continue;
        grid->setCellForeColor(r, cg::UnitPrice, PackageColor);
        grid->setCellForeColor(r, cg::Amount, PackageColor);
    }
}

} // namespace charging
