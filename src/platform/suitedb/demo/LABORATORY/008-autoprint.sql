-- A second verified ER result waiting to be printed (the first is the urinalysis of 000090002B): the blood sugar
-- of 000090001B.
INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, Specimen, RequestDate,
    ResultDate, Status, MedTech, Pathologist, VerifiedBy, VerifiedDate, PrintedBy, PrintedDate) VALUES
 ('LB00000105', '000090001B', '00001001', 'CS00000105', 'LB011', 'CHEM', 'ER', 'SE',
  datetime('now', 'localtime', '-60 minutes'), datetime('now', 'localtime', '-12 minutes'), 'V', 'MT03', 'PATH1',
  'MT02', datetime('now', 'localtime', '-10 minutes'), NULL, NULL);
INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemID, ItemName, Result, Unit, NormalValue, LowValue, HighValue, Flag,
    IsPanic, PanicValue, PanicSeenBy, PanicSeenDate) VALUES
 ('LB00000105', 1, 'LB011', 'FASTING BLOOD SUGAR', '6.8', 'mmol/L', '3.9 - 6.1', 3.9, 6.1, 'H', 0, NULL, NULL, NULL);
