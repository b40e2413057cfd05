-- Demo accounts-receivable codes of the ER's charges.
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('ER', 'ERM', '1', 'AR-ER1');
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('ER', 'ERM', '2', 'AR-ER2');
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('ER', 'ERM', '3', 'AR-ER3');
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('PH', 'ERM', '1', 'AR-PH1');
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('CS', 'ERM', '1', 'AR-CS1');
INSERT INTO tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES ('MD', 'ERM', '1', 'AR-MD1');
