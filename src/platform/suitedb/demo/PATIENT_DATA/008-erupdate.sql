-- The ER records of the demo visits, as the record update shows them: the first two visits still open, one with its
-- classification and remarks already typed; the discharged visit 000090007B with its full record.
UPDATE tbERMaster SET ERClassification = '0', DischargeRemarks = 'FOR FOLLOW-UP AT THE OPD AFTER ONE WEEK.'
 WHERE IdNum = '000090002B';
UPDATE tboutpatienthistory SET BriefHistory = 'CHEST PAIN SINCE THIS MORNING, RADIATING TO THE LEFT ARM.',
    ChiefComplaintID1 = '003'
 WHERE IDNum = '000090001B';
UPDATE tbERMaster SET ERClassification = '0', DischargeRemarks = 'SENT HOME WITH HIS RELATIVES.'
 WHERE IdNum = '000090007B';
UPDATE tboutpatienthistory SET Findings = 'VERTIGO, PERIPHERAL. BP CONTROLLED AFTER MEDICATION.',
    Medications = 'MECLIZINE 25 MG TABLET, ONE TABLET THREE TIMES A DAY.',
    BriefHistory = 'DIZZINESS ON STANDING SINCE YESTERDAY.'
 WHERE IDNum = '000090007B';

-- The admission 000080002 has no discharge order yet: its order proposes the final diagnosis and procedures of its
-- history (the admission 000080001 already has one, sent and still open to a new send or a revoke).
UPDATE tbpatientHistory SET FinalDiagnosis = 'ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION, RESOLVED',
    Procedures = 'PERIPHERAL IV LINE INSERTION'
 WHERE IDNum = '000080002';
