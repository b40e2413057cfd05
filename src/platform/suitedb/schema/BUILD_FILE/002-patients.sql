-- Code tables of the patient master and the rooms of the admissions.
CREATE TABLE tbCoCivilStatus (
    CivilStatusID VARCHAR(10) NOT NULL PRIMARY KEY,
    CivilStatus VARCHAR(50)
);

CREATE TABLE tbCoNationality (
    NationalityID VARCHAR(10) NOT NULL PRIMARY KEY,
    Nationality VARCHAR(50)
);

CREATE TABLE tbCoReligion (
    ReligionID VARCHAR(10) NOT NULL PRIMARY KEY,
    Religion VARCHAR(50)
);

-- Companies and HMOs that guarantee accounts. Class "S": the company's employees' medicines.
CREATE TABLE TBCOCOMPANY (
    ACCOUNTNUM VARCHAR(20) NOT NULL PRIMARY KEY,
    COMPANY VARCHAR(150),
    Class VARCHAR(1)
);

-- Nursing stations, room classes (accommodations) and rooms.
CREATE TABLE tbCoStation (
    StationID VARCHAR(10) NOT NULL PRIMARY KEY,
    Station VARCHAR(100)
);

CREATE TABLE tbCoRoomClass (
    RoomClassID VARCHAR(10) NOT NULL PRIMARY KEY,
    RoomClass VARCHAR(100)
);

CREATE TABLE tbCoRoom (
    RoomID VARCHAR(20) NOT NULL PRIMARY KEY,
    RoomClassID VARCHAR(10),
    StationID VARCHAR(10),
    RoomRate FLOAT
);
