-- The active packages a station may charge (@Kind 3: the emergency room's), and the items of one.

CREATE PROCEDURE sp_Get_AdmPackages @Kind
AS
SELECT PackageID, Package, Amount FROM BUILD_FILE..tbCoADmPackage
 WHERE ISNULL(Status, 'A') = 'A' AND @Kind = 3
 ORDER BY PackageID;
GO

CREATE PROCEDURE sp_Get_ADMPackage_Items @PackageID, @Kind
AS
SELECT '' AS Mark, ItemID, RevenueID, Description, Quantity, Amount, ISNULL(LocationID, '') AS LocationID,
       ISNULL(State, '1') AS State
  FROM BUILD_FILE..tbCoADmPackageItem
 WHERE PackageID = @PackageID AND @Kind = 3
 ORDER BY SortOrder, RevenueID, ItemID;
GO
