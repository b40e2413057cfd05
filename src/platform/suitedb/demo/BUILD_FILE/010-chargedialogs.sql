-- The pipe oxygen charged by the hour, and more doctors' fees: one of them free, which is never offered.
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, SectionID, IsOpenCLose)
VALUES ('OX', '5945', 'OXYGEN PIPE-IN PER HOUR', 120, 130, 140, 150, 160, 110, 'OX', '1');
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1001', 'ADMISSION FEE', 1000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1001', 'FOLLOW-UP', 0, 1);
