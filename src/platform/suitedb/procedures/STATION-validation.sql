-- The active standard remarks of one kind (7: reasons for a cancellation), in the order of their codes: the code
-- first, then the remark.
CREATE PROCEDURE sp_Nurse_Get_CMRemarks @RemarkType
AS
SELECT RemarkCode AS Code, Remarks FROM STATION..tbNurseCMRemarks
WHERE RemarkType = @RemarkType AND ISNULL(Status, 'A') = 'A'
ORDER BY RemarkCode;
GO
