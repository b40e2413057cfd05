#pragma once

// What a station of the counter race tests does in the charge window: one line of department "LB" typed into a grid
// (the item names the station and its save, so that the lines tell which save wrote them), and a charge slip of that
// line posted for the demo's out-patient visit with NURSE1's sign-in.

#include "../registration/RegisterFixture.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/frmCharge.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace testsupport {

inline void TypeStationLine(ui::FlexGrid* g, const QString& item)
{
    namespace cg = charging::cg;
    g->setRows(3);
    const std::pair<int, QString> cells[] = {{cg::DeptCode, "LB"}, {cg::ItemCode, item}, {cg::Description, item},
                                             {cg::Quantity, "1"},  {cg::UnitPrice, "350"}, {cg::Amount, "350"}};
    for (const auto& [col, text] : cells)
        g->setTextMatrix(1, col, text);
}

inline void PostStationChargeSlip(ui::ScriptedPrompts& prompts, int station, int slip)
{
    core::ShowWindow(core::windows::frmCharge,
                     {{QStringLiteral("txtId"), QStringLiteral("000090001B")},
                      {QStringLiteral("txtPno"), QStringLiteral("00001001")},
                      {QStringLiteral("txtPatient"), QStringLiteral("RACE, PATIENT")},
                      {core::keys::Departments, QVariantList{QStringList{"LB", "LABORATORY"}}},
                      {core::keys::lblDeptCode, QStringLiteral("ER")}});
    charging::frmCharge* w = charging::OpenChargeWindow();
    ASSERT_NE(w, nullptr);
    TypeStationLine(w->mshflexEntry, QStringLiteral("S%1-%2").arg(station).arg(slip));
    prompts.Answer(ui::Answer::Yes);
    QueueSignIn(prompts);
    w->Command1[0]->click();
    EXPECT_FALSE(w->LastSlipNumber().isEmpty()) << prompts.Texts().join(" | ").toStdString();
}

} // namespace testsupport
