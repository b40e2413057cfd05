-- The nurse log book of the items the pharmacy ("PH") and the central supply ("CS") issued to a visit on charge
-- slips, one row per item of a slip (Quantity issued, Amount the unit amount charged), and of the returns posted
-- against them ("PC" pharmacy, "CC" central supply: Quantity negative, CreditMemoNum the credit memo). What an issue
-- may still take back is its quantity less the returns of the same visit, item and slip. StationID: the station
-- that last posted a return of the item.
CREATE TABLE tbNurseLogBook (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    RevenueID VARCHAR(2) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    ReferenceNum VARCHAR(10) NOT NULL,
    Quantity FLOAT NOT NULL DEFAULT 0,
    Amount NUMERIC(12, 2),
    TransDate DATETIME,
    IssuedBy VARCHAR(20),
    StationID VARCHAR(10),
    CreditMemoNum VARCHAR(10)
);
CREATE INDEX ix_tbNurseLogBook_Visit ON tbNurseLogBook (IDNum, ItemID, ReferenceNum);
CREATE INDEX ix_tbNurseLogBook_Slip ON tbNurseLogBook (ReferenceNum, ItemID);
-- A return sent to its department: the charge slip of the issue, the quantity issued on it and the credit memo.
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN ChargeSlip VARCHAR(10);
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN QtyIssued FLOAT;
ALTER TABLE TBNURSECOMMUNICATIONFILE ADD COLUMN CreditMemoNum VARCHAR(10);
