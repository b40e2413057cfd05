-- A heart-station package (several exams requested as one) has a log-book row of its own without a form type;
-- each exam of the package has its own row, its PackageRequestNum the package's request number.
ALTER TABLE tbHrtLogBook ADD COLUMN PackageRequestNum VARCHAR(20);
CREATE INDEX ix_tbHrtLogBook_Package ON tbHrtLogBook (PackageRequestNum);
