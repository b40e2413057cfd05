-- The patient profile's list of earlier admissions.

-- The patient's discharged admissions, the latest first: the admission date, the family, past and personal/social
-- history texts of that admission's nursing profile and its final diagnosis.
CREATE PROCEDURE PreviousAdmissionRetrieve @HospNum
AS
SELECT p.AdmDate AS AdmDate, np.Others AS Others, np.Pasthistory AS Pasthistory, np.PshOthers AS PshOthers,
       h.FinalDiagnosis AS FinalDiagnosis
  FROM PATIENT_DATA..tbPatient p
  LEFT JOIN PATIENT_DATA..tbpatientHistory h ON h.IDNum = p.IDNum
  LEFT JOIN STATION..tbNurseProfile np ON np.IDNum = p.IDNum AND np.Hospnum = p.HospNum
 WHERE p.HospNum = @HospNum AND p.DcrDate IS NOT NULL
 ORDER BY p.AdmDate DESC;
GO
