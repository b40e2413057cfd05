-- The cash credit memo's advise lines.

-- One item of a paid assessment to be credited back under the advise number; pending until the cashier processes it.
CREATE PROCEDURE spCash_SaveCMAdvise @ItemID, @AdviseNum, @ORNumber, @PatientName, @RevenueID, @UnitPrice, @Quantity,
    @Amount, @UserID
AS
INSERT INTO BILLING..tbCashCMAdvise (AdviseNum, ORNumber, PatientName, ItemID, RevenueID, UnitPrice, Quantity, Amount,
    UserID, AdviseDate, Status)
VALUES (@AdviseNum, @ORNumber, @PatientName, @ItemID, @RevenueID, CONVERT(FLOAT, @UnitPrice), CONVERT(FLOAT, @Quantity),
    CONVERT(FLOAT, @Amount), @UserID, GETDATE(), NULL);
GO
