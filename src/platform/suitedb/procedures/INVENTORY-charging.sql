-- Stock on hand and the credit-memo print lines.

CREATE PROCEDURE Drug_Invent @LocationID, @ItemID
AS
SELECT OnHand FROM INVENTORY..tbInvOnHand WHERE LocationID = @LocationID AND ItemID = @ItemID;
GO

-- Empties the print lines of one user, visit and credit memo.
CREATE PROCEDURE Pharma_EraseCM @strID varchar(10), @strIdNum varchar(10), @strRefNum varchar(10)
AS
DELETE FROM INVENTORY..tbInvCreditMemoPrint WHERE UserID = @strID AND IdNum = @strIdNum AND RefNum = @strRefNum;
GO

-- Adds one print line of a credit memo.
CREATE PROCEDURE Pharma_AppendCM @strUserID varchar(10), @strRefNum varchar(10), @strDescription varchar(90),
    @intQuantity float, @monQuantity money, @strChargeSlip varchar(10), @intQtyIssued int, @strIdNum varchar(10)
AS
INSERT INTO INVENTORY..tbInvCreditMemoPrint (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IdNum)
VALUES (@strUserID, @strRefNum, @strDescription, @intQuantity, @monQuantity, @strChargeSlip, @intQtyIssued, @strIdNum);
GO
