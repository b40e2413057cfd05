-- What the ER record update sends the admitting department with a request for admission: the diet ordered, the
-- findings and the chief complaints.
ALTER TABLE tbER_Admitting_Communication ADD COLUMN DietID VARCHAR(10);
ALTER TABLE tbER_Admitting_Communication ADD COLUMN DietName VARCHAR(100);
ALTER TABLE tbER_Admitting_Communication ADD COLUMN Findings TEXT;
ALTER TABLE tbER_Admitting_Communication ADD COLUMN ChiefComplaints TEXT;
ALTER TABLE tbER_Admitting_Communication ADD COLUMN DietRemarks TEXT;

-- The operation procedures of an admission, proposed with its discharge order.
ALTER TABLE tbpatientHistory ADD COLUMN Procedures TEXT;
