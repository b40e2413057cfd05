-- Record updates of two demo patients' ER visits, one by a user no longer in the user master.
INSERT INTO tbERRecordUpdate (HospNum, IDNum, TransDate, UserID, Remarks) VALUES
 ('00001008', '000090004B', '2024-02-10 13:45:00', 'NURSE1', 'ER Record Update'),
 ('00001008', '000090004B', '2024-02-10 15:20:00', 'SUPER1', 'Revoke Discharge'),
 ('00001008', '000090004B', '2024-02-10 16:05:00', 'NURSE1', 'ER Record Update'),
 ('00001001', '000090001B', datetime('now', 'localtime', '-2 hours'), 'NURSE1', 'ER Record Update'),
 ('00001001', '000090001B', datetime('now', 'localtime', '-1 hours'), 'RETIRED9', 'ER Record Update');
UPDATE tboutpatienthistory SET Findings = 'TENDER RLQ, NO REBOUND. CBC WITHIN NORMAL LIMITS.',
       Medications = 'PARACETAMOL 500MG TAB EVERY 4 HOURS AS NEEDED FOR PAIN'
 WHERE IDNum = '000090004B';
UPDATE tbERMaster SET DischargeRemarks = 'SENT HOME IMPROVED. FOLLOW UP AT THE OPD AFTER 3 DAYS.'
 WHERE IdNum = '000090004B';
