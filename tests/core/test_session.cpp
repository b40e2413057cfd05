/*
 * Opens a CoreSession and checks that it signs in NURSE1 and leaves one row in the password table.
 */
#include "core/ProgramState.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

TEST(CoreSession, SignsInAsTheProgramsUser)
{
    testsupport::CoreSession session;
    EXPECT_EQ(core::CurrentUser->EmployeeCode(), "NURSE1");
    db::Recordset rs = core::Conn().OpenRecordset("SELECT COUNT(*) AS n FROM Password..tbPasswordMaster");
    EXPECT_EQ(rs.Value("n").toInt(), 1);
}
