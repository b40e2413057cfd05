-- The ER patient index's list of a patient's ER visits.

-- The patient's ER visits, the latest first: the ER number, the admission date, the visit number (always the third
-- column: the index reads it), the discharge date, the first service and the first doctor's name.
CREATE PROCEDURE sp_ER_PatientIndex @HospNum
AS
SELECT e.ERNum AS [ER No.], o.AdmDate AS [Date Admitted], o.IdNum AS [Adm.#], o.DcrDate AS [Date Discharged],
       ISNULL(s.Service, ISNULL(o.Service1, '')) AS Service,
       CASE WHEN d.DoctorID IS NULL THEN ISNULL(o.Doctor1, '')
            ELSE RTRIM(CONCAT(RTRIM(ISNULL(d.LastName, '')), ', ', RTRIM(ISNULL(d.FirstName, '')), ' ',
                              RTRIM(ISNULL(d.MiddleName, '')))) END AS Doctor
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
  LEFT JOIN BUILD_FILE..tbcoservice s ON s.ServiceID = o.Service1
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.Doctor1
 WHERE o.HospNum = LTRIM(RTRIM(@HospNum))
 ORDER BY o.AdmDate DESC, o.IdNum DESC;
GO
