-- A visit's laboratory results laid out as a table (the chart's laboratory tab): the day columns and the results.
-- Only verified results with a result date count.

-- The day columns of the visit's table: one row with the number of calendar days from the first result's day to
-- the last one's, both included (maxcol), and the first day (StartDate). No row when the visit has no result.
CREATE PROCEDURE sp_Nurse_GetPatient_LabResult_MaxCol @IdNum
AS
SELECT DATEDIFF(day, MIN(r.ResultDate), MAX(r.ResultDate)) + 1 AS maxcol,
       CONVERT(date, MIN(r.ResultDate)) AS StartDate
  FROM LABORATORY..tbLBResultMaster r
 WHERE r.IdNum = LTRIM(RTRIM(@IdNum)) AND r.Status = 'V' AND r.ResultDate IS NOT NULL
HAVING COUNT(*) > 0;
GO

-- One row per result line of the visit: the laboratory section, the exam (the line's item), its normal values with
-- the unit, the result date, the result and the exam's code (the item's, else the requested exam's). The rows of
-- one section come together, in the sections' order; within a section, the lines of one item follow one another,
-- oldest first.
CREATE PROCEDURE sp_Nurse_GetPatient_LabResult_NormalValues @IdNum
AS
SELECT ISNULL(s.SectionName, ISNULL(r.SectionID, 'OTHERS')) AS Section,
       d.ItemName AS Exam,
       CASE WHEN LTRIM(RTRIM(ISNULL(d.NormalValue, ''))) = '' THEN ''
            ELSE LTRIM(RTRIM(CONCAT(d.NormalValue, ' ', ISNULL(d.Unit, '')))) END AS NormalValue,
       r.ResultDate AS Resultdate,
       ISNULL(d.Result, '') AS result,
       ISNULL(d.ItemID, r.LabExamID) AS LabExamID
  FROM LABORATORY..tbLBResultMaster r
  JOIN LABORATORY..tbLBResultDetail d ON d.RequestNum = r.RequestNum
  LEFT JOIN LABORATORY..tbLBSection s ON s.SectionID = r.SectionID
 WHERE r.IdNum = LTRIM(RTRIM(@IdNum)) AND r.Status = 'V' AND r.ResultDate IS NOT NULL
 ORDER BY ISNULL(s.SortOrder, 9999), ISNULL(s.SectionName, ISNULL(r.SectionID, 'OTHERS')), d.ItemName, r.ResultDate,
          r.RequestNum, d.LineNum;
GO
