-- The pictures kept with a visit: the views of the trauma diagram, one row per view, found by the visit and the
-- view's file name. The picture is the bytes of a picture file; its type, size and note are as the writer gave them.
CREATE TABLE tbpatientimage (
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    FileName VARCHAR(100),
    PatImage BLOB,
    FileType VARCHAR(50),
    FileSize SMALLINT,
    imgnote VARCHAR(100),
    DoctorID VARCHAR(20),
    TransDate DATETIME
);
CREATE INDEX ix_tbpatientimage_IDNum ON tbpatientimage (IDNum, FileName);
