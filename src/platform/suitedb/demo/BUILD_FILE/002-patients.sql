INSERT INTO tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('1', 'SINGLE'), ('2', 'MARRIED'), ('3', 'WIDOWED'),
    ('4', 'SEPARATED'), ('5', 'CHILD');
INSERT INTO tbCoNationality (NationalityID, Nationality) VALUES ('1', 'FILIPINO'), ('2', 'AMERICAN'), ('3', 'CHINESE'),
    ('4', 'JAPANESE');
INSERT INTO tbCoReligion (ReligionID, Religion) VALUES ('1', 'ROMAN CATHOLIC'), ('2', 'ISLAM'), ('3', 'IGLESIA NI CRISTO'),
    ('4', 'BORN AGAIN CHRISTIAN'), ('5', 'AGLIPAYAN');
INSERT INTO TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C001', 'MAXICARE HEALTHCARE CORP.', 'H'),
    ('C002', 'INTELLICARE', 'H'), ('C003', 'HOSPITAL EMPLOYEES', 'S');
INSERT INTO tbCoStation (StationID, Station) VALUES ('2F', 'SECOND FLOOR NURSE STATION'), ('3F', 'THIRD FLOOR NURSE STATION');
INSERT INTO tbCoRoomClass (RoomClassID, RoomClass) VALUES ('W', 'WARD'), ('P', 'PRIVATE'), ('S', 'SEMI-PRIVATE');
INSERT INTO tbCoRoom (RoomID, RoomClassID, StationID, RoomRate) VALUES ('201', 'P', '2F', 2500), ('202', 'S', '2F', 1500),
    ('301', 'W', '3F', 800), ('302', 'W', '3F', 800);
