-- Demo PD ware of the Z-package.
INSERT INTO tbcapdware_Invent (ItemID, Description, TransType) VALUES ('PH0100', 'PD SOLUTION 1.5% 2L', 'ZPACKAGE AND CASERATE');
INSERT INTO tbcapdware_Invent (ItemID, Description, TransType) VALUES ('PH0101', 'PD SOLUTION 2.5% 2L', 'ZPACKAGE AND CASERATE');
