#pragma once

// The requests tab's entry: the exam catalogues in the chart's four lists and the department checklists' lists, the
// order basket and the hidden profile grid (Form_Initialize), taking orders out of the basket, the request gate
// (Check_CanRequest) of each entry point, the picks from the laboratory, X-ray and ultrasound lists, and the launch
// of the coded request grid and the department checklists.
//
// The request details, the coded request grid and the checklists are windows of the exam pickers, opened by name
// (core/WindowHooks.h); the pickers reach the basket through core::OpenChartRequestEntry() and the exam lists
// through the exam-list registry (core/OrderBasket.h), which this part sets while the chart lives.
//
// Files: RequestEntry.cpp (set-up, catalogues, basket, removal), RequestGate.cpp (the gate), RequestPicks.cpp (the
// list clicks and the launches).

#include "chart/frmFinal.h"
#include "core/OrderBasket.h"

#include <QString>

namespace components {
class clsPatientSearch;
}
namespace chart {

// A catalogue item as the lists show it: the description (first letter upper-case, the rest lower-case, padded to
// 45 characters), five blanks, the department text ("LB" and the section padded to three characters for the
// laboratory, else the department code and one blank), and the exam code right-aligned in four characters.
QString ExamItemText(const QString& description, const QString& departmentText, const QString& code);
// The laboratory's department text: "LB" and the section trimmed and padded to three, or the section as stored
// when it has three characters or more.
QString LaboratoryDepartmentText(const QString& section);
// An "Other Departments" item: the trimmed name, 100 blanks and the trimmed department code.
QString OtherItemText(const QString& itemName, const QString& revenueId);

class RequestEntry : public ChartPart {
public:
    // The places that start a request, each with its own texts of the gate.
    enum class EntryPoint { LabButton, UltraButton, XrayButton, LabList, UltraList, XrayList, OtherList };
    // How the gate ended: passed, refused with its message, or stopped by the closed-account notice.
    enum class Gate { Passed, Refused, AccountClosed };
    // The three catalogue lists that add basket rows.
    enum class Catalogue { Laboratory, Xray, Ultrasound };

    explicit RequestEntry(frmFinal& chart);
    ~RequestEntry() override;

    void Form_Unload() override;

    // Lays out the report list, the basket and the profile grid, resets the request values and fills the eleven
    // lists from the catalogues. A step that fails is passed over silently.
    void Form_Initialize();

    // ---- The basket
    // Takes the basket's current row out: its item goes back unticked to its list, a laboratory profile's members
    // leave the profile grid (double-click of mshflexOrders, cmdDelete).
    void RemoveCurrentOrder();
    // ExamAlreadyListed: whether the basket has the exam PickedExamCode of the department PickedExamDept.
    void IsOrderListed();
    // Removes the first basket row of PickedExamCode and PickedExamDept.
    void RemoveOrderItem();

    // ---- The gate
    // The checks before a request from the entry point: the user's right "1", the open account, the department's
    // clearance, the discharge notice (while the nursing setting asks for it) and, for an in-patient, the
    // department's cash basis. For "Other Departments" the department is the clicked item's code and `ticked` says
    // whether the click ticked it (an untick is refused silently at the discharge-notice step); its cash basis is
    // tested by CheckCashBasis inside the route.
    Gate Check_CanRequest(EntryPoint entry, const QString& otherItemText = {}, bool ticked = true);
    // The cash-basis step of "Other Departments" for the item (its code is its last two characters): true when it
    // passes (out-patients and codes without a flag always pass).
    bool CheckCashBasis(const QString& otherItemText);

    // ---- The picks and the launches
    void CatalogueClick(Catalogue list, int index);
    void lstListOthers_Click(int index);
    void cmdLabMore_Click();
    void cmdXrayMore_Click();
    void cmdUltraMore_Click();

    // The code and department of the item being clicked, and the answer of IsOrderListed.
    QString PickedExamCode;
    QString PickedExamDept;
    bool ExamAlreadyListed = false;

    // The entry that the pickers reach while this chart lives.
    const core::ChartRequestEntry& Entry() const { return entry_; }

private:
    void LayOutReportList();
    void LayOutBasket();
    void LayOutProfileGrid();
    void FillCatalogues();
    void RegisterLists();
    void Unregister();

    // The pick of an item that the click ticked; returns normally whether or not a row was added.
    void PickExam(Catalogue list, int index);
    // Ticks the item of the text when the basket has its row, unticks it otherwise.
    void ShowBasketState(ui::SortedCheckList& list, const QString& listName, const QString& itemText);
    void OpenCodedRequest(const QString& caption, const QString& department);
    void UncheckOtherItem();

    components::clsPatientSearch& Patient();
    QString VisitNumber() const;

    core::ChartRequestEntry entry_;
    bool registered_ = false;
};

} // namespace chart
