-- Demo precautions of an ER visit and of an admission, and the hospital setting that shows the SOP viewer.
UPDATE tboutpatienthistory SET Precautions = 'FALL RISK: keep the side rails up.
Allergic to penicillin.' WHERE IDNum = '000090001B';
UPDATE tbpatientHistory SET Precautions = 'AIRBORNE ISOLATION: wear an N95 mask on entry.' WHERE IDNum = '000080001';

UPDATE tbHospitalInfo SET IsShowSOP = 1;
