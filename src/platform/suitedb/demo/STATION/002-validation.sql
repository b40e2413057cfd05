-- Demo reasons for cancellations, and one remark of another kind and one retired remark that the list leaves out.
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C01', 'WRONG ENTRY', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C02', 'DOUBLE ENTRY', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C03', 'WRONG PATIENT', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C04', 'WRONG QUANTITY', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C05', 'CANCELLED BY THE DOCTOR', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C06', 'PATIENT REFUSED', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C07', 'ITEM NOT AVAILABLE', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C08', 'PATIENT TRANSFERRED', 7, 'A');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('C09', 'RETURNED UNUSED', 7, 'I');
INSERT INTO tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES ('R01', 'FOR FOLLOW-UP', 1, 'A');
