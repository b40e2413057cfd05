-- The summary of the ER visits of a period by service, for the summary-by-service report.

-- Prepares, for the connection that calls it (@@SPID), one row per service of the ER visits registered from
-- @DateFrom to @DateTo (date texts, "mm/dd/yyyy"; both days whole): the visits, by sex, and by how they left the
-- ER (the status letter the ER record update writes: "E" sent home, "A" for admission, "F" and "R" referred or
-- transferred, "M" DAMA/HAMA, "S" absconded, "D" and "X" dead on arrival or expired, anything else others).
-- Visits without a service count under "NO SERVICE GIVEN". A period without ER visits leaves one row without a
-- service and with no counts, so that the report still shows the period it was prepared for. Rows another
-- connection prepared stay as they are.
CREATE PROCEDURE ER_SummaryService @DateFrom, @DateTo
AS
DELETE FROM PATIENT_DATA..tbERSummaryService WHERE SessionID = @@SPID;
INSERT INTO PATIENT_DATA..tbERSummaryService (SessionID, DateFrom, DateTo, SortOrder, ServiceID, Service, Patients,
       Male, Female, SentHome, Admitted, Referred, DAMA, Absconded, Died, Others, PreparedAt)
SELECT @@SPID, CONVERT(datetime, LTRIM(RTRIM(@DateFrom))), CONVERT(datetime, LTRIM(RTRIM(@DateTo))),
       CASE WHEN v.ServiceID = '' THEN 2 ELSE 1 END, v.ServiceID,
       CASE WHEN v.ServiceID = '' THEN 'NO SERVICE GIVEN' ELSE ISNULL(MAX(s.Service), v.ServiceID) END,
       COUNT(*),
       SUM(CASE WHEN v.Sex = 'M' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Sex = 'F' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status = 'E' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status = 'A' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status IN ('F', 'R') THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status = 'M' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status = 'S' THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status IN ('D', 'X') THEN 1 ELSE 0 END),
       SUM(CASE WHEN v.Status IN ('E', 'A', 'F', 'R', 'M', 'S', 'D', 'X') THEN 0 ELSE 1 END),
       GETDATE()
  FROM (SELECT ISNULL(LTRIM(RTRIM(o.Service1)), '') AS ServiceID, ISNULL(LTRIM(RTRIM(o.OPDStatus)), '') AS Status,
               ISNULL(m.Sex, '') AS Sex
          FROM PATIENT_DATA..tbOutPatient o
          JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum
          LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum
         WHERE o.AdmDate >= CONVERT(datetime, LTRIM(RTRIM(@DateFrom)))
           AND o.AdmDate < DATEADD(day, 1, CONVERT(datetime, LTRIM(RTRIM(@DateTo))))) v
  LEFT JOIN BUILD_FILE..tbcoservice s ON s.ServiceID = v.ServiceID
 GROUP BY v.ServiceID;
INSERT INTO PATIENT_DATA..tbERSummaryService (SessionID, DateFrom, DateTo, SortOrder, ServiceID, Service, PreparedAt)
SELECT @@SPID, CONVERT(datetime, LTRIM(RTRIM(@DateFrom))), CONVERT(datetime, LTRIM(RTRIM(@DateTo))), 3, NULL,
       'NO ER VISITS IN THIS PERIOD', GETDATE()
 WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbERSummaryService WHERE SessionID = @@SPID);
GO
