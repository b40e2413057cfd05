-- A request for admission the admitting department has acted on (the patient is admitted): the list of ER patients
-- for admission shows it beside the pending one, and refuses to withdraw it.
INSERT INTO tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate, Remarks, UserID) VALUES
 ('00001014', '000090009B', 'A', '2025-01-13 02:20:00', 'FOR ADMISSION: ACUTE APPENDICITIS', 'NURSE1');
-- The update history of the discharged visit that a supervisor may bring back to the ER (000090007B).
INSERT INTO tbERRecordUpdate (HospNum, IDNum, TransDate, UserID, Remarks) VALUES
 ('00001009', '000090007B', datetime('now', 'localtime', '-20 minutes'), 'NURSE1', 'ER Record Update');
