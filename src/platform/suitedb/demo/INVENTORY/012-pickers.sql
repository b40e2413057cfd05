-- The ER's own stock of medicines (EM) and supplies (RS) that the stock monitoring shows.
INSERT INTO tbInvLocation (LocationID, Description, InventoryType) VALUES ('EM', 'ER MEDICINES', 'P'),
 ('RS', 'ER SUPPLIES', 'C');
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES
 ('EM', '10011', 120), ('EM', '10012', 40), ('EM', '10013', 4), ('EM', '10016', 25),
 ('RS', '20011', 60), ('RS', '20012', 12), ('RS', '20013', 200), ('RS', 'CS0003', 80);
