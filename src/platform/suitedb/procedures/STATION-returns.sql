-- The returns of issued medicines and supplies.

-- One returned line sent to its department ("PC" pharmacy, "CC" central supply) as a pending request carrying the
-- credit memo, and entered in the nurse log book against the issue it returns (its quantity negative), so that the
-- issue's returnable quantity goes down at once.
CREATE PROCEDURE sp_Nurse_Save_CreditMemo_CommunicationFile @HospNum, @IdNum, @RevenueID, @ItemID, @QtyIssued,
    @QtyReturned, @Amount, @ChargeSlip, @CreditMemoNum, @Remarks, @UserID, @StationID
AS
INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, HospNum, RevenueID, DepartmentID, ItemID, Quantity, Amount,
    QtyIssued, ChargeSlip, CreditMemoNum, RequestNum, RequestDate, RequestBy, UserID, StationID, Remarks)
VALUES (LTRIM(RTRIM(@IdNum)), LTRIM(RTRIM(@HospNum)), @RevenueID, @RevenueID, LTRIM(RTRIM(@ItemID)), @QtyReturned,
    @Amount, @QtyIssued, LTRIM(RTRIM(@ChargeSlip)), @CreditMemoNum, @CreditMemoNum, GETDATE(), @UserID, @UserID,
    @StationID, @Remarks);
INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, RevenueID, ItemID, ReferenceNum, Quantity, Amount, TransDate,
    IssuedBy, StationID, CreditMemoNum)
VALUES (LTRIM(RTRIM(@IdNum)), LTRIM(RTRIM(@HospNum)), @RevenueID, LTRIM(RTRIM(@ItemID)), LTRIM(RTRIM(@ChargeSlip)),
    0 - @QtyReturned, @Amount, GETDATE(), @UserID, @StationID, @CreditMemoNum);
GO
