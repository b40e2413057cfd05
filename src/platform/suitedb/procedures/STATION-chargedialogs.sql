-- The ER mark-up types and the pipe oxygen of the charge slip's dialogs.

-- Saves one mark-up type: code "NEW" inserts it (its code drawn by the insert), any other code updates that type.
-- The value goes as typed; a text that is no number is stored as the number it begins with (0 for none).
CREATE PROCEDURE SaveERMarkupValues @MarkupID, @Markup, @Description, @Status, @Operation
AS
INSERT INTO STATION..tbERMarkUp (Markup, Description, Status, Operation)
SELECT CONVERT(float, @Markup), @Description, @Status, @Operation WHERE @MarkupID = 'NEW';
UPDATE STATION..tbERMarkUp
   SET Markup = CONVERT(float, @Markup), Description = @Description, Status = @Status, Operation = @Operation
 WHERE CONVERT(varchar(10), MarkupID) = LTRIM(RTRIM(@MarkupID));
GO

-- One mark-up type by its code.
CREATE PROCEDURE SearchERMarkup @MarkupID
AS
SELECT MarkupID, Markup, Description, Status, Operation FROM STATION..tbERMarkUp
 WHERE CONVERT(varchar(10), MarkupID) = LTRIM(RTRIM(@MarkupID));
GO

-- Opens (status "0") a pipe of the visit at the starting time, or closes (status "1") the visit's open pipe with the
-- amount it came to.
CREATE PROCEDURE sp_OpenCloseTank @StationCode, @HospNum, @IdNum, @ItemID, @StartTime, @UserID, @Remarks, @Amount,
    @Status
AS
INSERT INTO STATION..tbopenclosetank (StationCode, HospNum, IDNUM, ItemID, STATUS, openingtime, UserID, Remarks)
SELECT @StationCode, @HospNum, LTRIM(RTRIM(@IdNum)), @ItemID, 1, CONVERT(datetime, @StartTime), @UserID, @Remarks
 WHERE @Status = '0';
UPDATE STATION..tbopenclosetank
   SET STATUS = 0, closingtime = GETDATE(), Amount = CONVERT(float, @Amount), UserID = @UserID
 WHERE IDNUM = LTRIM(RTRIM(@IdNum)) AND STATUS = 1 AND @Status = '1';
GO
