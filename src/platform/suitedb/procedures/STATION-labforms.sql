-- The laboratory requests the request forms print: the laboratory rows of a user's latest request save, a visit's
-- laboratory requests and their print groups, and a visit's posted (charged) laboratory exams.

-- The laboratory rows of the user's latest save (the user's work rows of this connection) for the visit, in the order
-- they were recorded: section, STAT flag, exam, specimen and the request each was saved as (the work row's own
-- request number, else the newest pending laboratory request of that exam the user saved for the visit). With a
-- reference number, rows charged under another reference are left out.
CREATE PROCEDURE sp_Nurse__GetLabStatRequest_RequestNumber @IdNum, @UserID, @ReferenceNum
AS
SELECT s.SectionID AS SectionID, s.Stat AS Stat, s.ItemID AS ExamID, s.SpecimenID AS SpecimenID,
       ISNULL(s.RequestNum, (SELECT TOP 1 c.RequestNum FROM STATION..TBNURSECOMMUNICATIONFILE c
                              WHERE c.IDNUM = LTRIM(RTRIM(@IdNum)) AND c.RevenueID = 'LB' AND c.ItemID = s.ItemID
                                AND c.UserID = s.UserID AND ISNULL(c.RECORDSTATUS, '') = ''
                              ORDER BY c.RequestDate DESC, c.RequestNum DESC)) AS RequestNum
  FROM STATION..TBNURSE_STATREQUEST s
 WHERE s.UserID = LTRIM(RTRIM(@UserID)) AND s.SessionID = @@SPID
   AND (LTRIM(RTRIM(ISNULL(@ReferenceNum, ''))) = '' OR ISNULL(s.ReferenceNum, '') = ''
        OR s.ReferenceNum = LTRIM(RTRIM(@ReferenceNum)))
   AND EXISTS (SELECT 1 FROM STATION..TBNURSECOMMUNICATIONFILE v
                WHERE v.IDNUM = LTRIM(RTRIM(@IdNum)) AND v.RevenueID = 'LB' AND v.ItemID = s.ItemID);
GO

-- A visit's laboratory requests of the station (revoked ones left out), oldest first. Mode "0" lists them all; mode
-- "1" gives the requests of one print group (@PrintGroup trimmed; an empty group gives the requests saved without
-- one). Each row carries what the request itself stored (its patient, its requesting doctor) and what the form
-- prints of its visit (the patient's account, the admission room's accommodation, the visit's transplant and
-- dialysis flags, "0" when not recorded), so that a reprint never takes another patient's values. ProcessBy is the
-- nurse who requested the exam, as the request form names them.
CREATE PROCEDURE Get_LaboratoryRequests @IdNum, @StationCode, @PrintGroup, @Mode
AS
SELECT c.ItemID AS Code, ISNULL(e.LabExam, c.Description) AS Description, c.RequestDate AS Requestdate,
       c.UserID AS RequestedBy, ISNULL(s.SectionName, e.LabSectionID) AS Section, c.Stat AS Type,
       c.Specimen AS Specimen, c.RequestNum AS RequestNum, c.PRINTGROUP AS PrintGroup,
       (SELECT MAX(p.RefNum) FROM LABORATORY..tbLBPostedExam p WHERE p.RequestNum = c.RequestNum) AS Chargeslip,
       c.Remarks AS Remarks,
       ISNULL(p2.transplantID, '0') AS TRANSPLANT, ISNULL(p2.dialysisID, '0') AS DIALYSIS,
       e.LabSectionID AS SectionID, c.Specimen AS SpecimenID, c.UserID AS ProcessBy,
       c.HospNum AS HospNum, c.DoctorID AS DoctorID, c.DoctorName AS DoctorName, m.AccountNum AS AccountNum,
       ISNULL(rc.RoomClass, '') AS Accommodation
  FROM STATION..TBNURSECOMMUNICATIONFILE c
  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = c.ItemID
  LEFT JOIN LABORATORY..tbLBSection s ON s.SectionID = e.LabSectionID
  LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IDNum = c.IDNUM
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
  LEFT JOIN PATIENT_DATA..tbPatient a ON a.IDNum = c.IDNUM
  LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = a.RoomID
  LEFT JOIN BUILD_FILE..tbCoRoomClass rc ON rc.RoomClassID = r.RoomClassID
 WHERE c.IDNUM = LTRIM(RTRIM(@IdNum)) AND c.RevenueID = 'LB' AND ISNULL(c.RECORDSTATUS, '') <> 'R'
   AND (c.StationID = @StationCode OR c.StationID IS NULL)
   AND (@Mode = '0' OR ISNULL(c.PRINTGROUP, '') = LTRIM(RTRIM(ISNULL(@PrintGroup, ''))))
 ORDER BY c.RequestDate, c.RequestNum;
GO

-- A visit's posted laboratory exams (charged by the laboratory) of the station, by charge slip and exam. Mode "0"
-- lists them all; mode "1" gives the exams of one charge slip (@ChargeSlip trimmed). The first twelve columns are
-- the list's, in its order (the charge slip third); the last one is the charge date the form prints.
CREATE PROCEDURE sp_Nurse_Get_LaboratoryExamPosted @IdNum, @StationCode, @ChargeSlip, @Mode
AS
SELECT p.LabExamID AS [CODE], ISNULL(e.LabExam, '') AS [DESCRIPTION], p.RefNum AS [CHARGE SLIP],
       p.ChargeDate AS [CHARGE DATE/TIME], p.SectionID AS [SECTION], p.Stat AS [TYPE], p.Specimen AS [SPECIMEN],
       p.Dialysis AS [DIALYSIS], p.Transplant AS [TRANSPLANT], p.RequestNum AS [REQUESTNUM], p.Nurse AS [NURSE],
       p.ChargedBy AS [CNURSE], p.ChargeDate AS [CHARGE DATE]
  FROM LABORATORY..tbLBPostedExam p
  LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = p.LabExamID
 WHERE p.IdNum = LTRIM(RTRIM(@IdNum)) AND (p.StationID = @StationCode OR p.StationID IS NULL)
   AND (@Mode = '0' OR p.RefNum = LTRIM(RTRIM(ISNULL(@ChargeSlip, ''))))
 ORDER BY p.RefNum, p.PostID;
GO
