-- The company price of a stock item at a location; no row when none is set.
CREATE PROCEDURE sp_Get_CompanyPrice @ItemID, @LocationID
AS
SELECT CompanyPrice FROM INVENTORY..tbInvCompanyPrice WHERE ItemID = @ItemID AND LocationID = @LocationID;
GO
