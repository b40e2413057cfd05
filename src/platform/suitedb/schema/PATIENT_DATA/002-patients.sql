-- The patient master, admissions and out-patient visits as the patient look-up library reads and writes them.

-- Patient master: identity, codes, address, account and the people around the patient.
ALTER TABLE tbMaster ADD COLUMN Age VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN BirthPlace VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN BloodType VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN Occupation VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN TelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN CivilStatus VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN Nationality VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN Religion VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN HouseStreet VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN Barangay VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN ZipCode VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN AccountNum VARCHAR(20);
ALTER TABLE tbMaster ADD COLUMN ContactName VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN ContactAddress VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN ContactTelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN ContactRelation VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN FatherName VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN FatherAddress VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN FatherTelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN MotherName VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN MotherAddress VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN MotherTelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN SpouseName VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN SpouseAddress VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN SpouseTelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN EmployerName VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN EmployerAddress VARCHAR(150);
ALTER TABLE tbMaster ADD COLUMN EmployerTelNum VARCHAR(50);
ALTER TABLE tbMaster ADD COLUMN PatientType VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN MSSNum VARCHAR(20);
ALTER TABLE tbMaster ADD COLUMN MSSDiscountExpiry DATETIME;
ALTER TABLE tbMaster ADD COLUMN MSSClassification VARCHAR(10);
ALTER TABLE tbMaster ADD COLUMN PWDID VARCHAR(30);
ALTER TABLE tbMaster ADD COLUMN Educational VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN CardNumber VARCHAR(30);
ALTER TABLE tbMaster ADD COLUMN CurrentVessel VARCHAR(100);
ALTER TABLE tbMaster ADD COLUMN EmbarkedDate DATETIME;
ALTER TABLE tbMaster ADD COLUMN DisEmbarkedDate DATETIME;
ALTER TABLE tbMaster ADD COLUMN DateCreated DATETIME;
ALTER TABLE tbMaster ADD COLUMN DateUpdated DATETIME;
CREATE INDEX ix_tbMaster_BirthDate ON tbMaster (BirthDate);

-- The last hospital number drawn (one row). A new patient takes the next free number inside the registration's
-- transaction, so a rolled-back registration gives its number back.
CREATE TABLE tbMasterCounter (
    CounterID INTEGER NOT NULL PRIMARY KEY CHECK (CounterID = 1),
    LastHospNum INTEGER NOT NULL
);
INSERT INTO tbMasterCounter (CounterID, LastHospNum) VALUES (1, 0);

-- Extension of the master, one row per patient.
CREATE TABLE tbMaster2 (
    Hospnum VARCHAR(20) NOT NULL PRIMARY KEY,
    PHICNum VARCHAR(30),
    Philhealth VARCHAR(1),
    ReligionID VARCHAR(10),
    CellNum VARCHAR(50),
    Email VARCHAR(100),
    Household VARCHAR(10),
    SpouseEmail VARCHAR(100),
    SpouseEMPName VARCHAR(100),
    SpouseEMPAddress VARCHAR(150),
    SpouseEMPTelNum VARCHAR(50),
    SpouseEMPFax VARCHAR(50),
    EmployerFax VARCHAR(50),
    EmployerEmail VARCHAR(100),
    Position VARCHAR(100),
    Insurance VARCHAR(100),
    SeniorCitizenID VARCHAR(30),
    EmploymentLocation VARCHAR(1),
    EmploymentType INTEGER
);

-- The patient's dependents (SeqNum is the patient's hospital number).
CREATE TABLE tbMasterDependent (
    SeqNum VARCHAR(20) NOT NULL,
    DependentName VARCHAR(150),
    BirthDate DATETIME
);
CREATE INDEX ix_tbMasterDependent_SeqNum ON tbMasterDependent (SeqNum);

-- In-patient admissions. DcrDate NULL: still confined; BillingDate set: the account is closed.
CREATE TABLE tbPatient (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    AccountNum VARCHAR(20),
    AccountNumII VARCHAR(20),
    AdmDate DATETIME,
    DcrDate DATETIME,
    BillingDate DATETIME,
    RoomID VARCHAR(20),
    AdmittingDoctor VARCHAR(20),
    AttendingDoctor1 VARCHAR(20),
    AttendingDoctor2 VARCHAR(20),
    HowAdm VARCHAR(1),
    Age VARCHAR(10),
    AdmType VARCHAR(10),
    MedicareType VARCHAR(10),
    PharmaSeniorDiscounted INTEGER,
    LateCharges INTEGER,
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbPatient_HospNum ON tbPatient (HospNum);
CREATE INDEX ix_tbPatient_DcrDate ON tbPatient (DcrDate);

-- Extension of an admission: credit flags of the departments (0 = cash basis; NULL counts as on credit) and
-- the admission's other marks.
CREATE TABLE tbPatient2 (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    transplantID VARCHAR(1),
    dialysisID VARCHAR(1),
    VIP INTEGER,
    PackageId VARCHAR(20),
    PatientsMed INTEGER,
    PatientClass VARCHAR(1),
    DietID VARCHAR(10),
    DietRemarks VARCHAR(255),
    AdmissiontypeID VARCHAR(10),
    OkeyER INTEGER DEFAULT 1,
    OkeyLab INTEGER DEFAULT 1,
    OkeyXray INTEGER DEFAULT 1,
    OkeyUltra INTEGER DEFAULT 1,
    OkeyCT INTEGER DEFAULT 1,
    OkeyHS INTEGER DEFAULT 1,
    OkeyNU INTEGER DEFAULT 1,
    OkeyAU INTEGER DEFAULT 1,
    OkeyRTS INTEGER DEFAULT 1,
    OkeyPT INTEGER DEFAULT 1,
    OkeyPH INTEGER DEFAULT 1,
    OkeyCS INTEGER DEFAULT 1
);

-- Clinical history of an admission.
CREATE TABLE tbpatientHistory (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    AdmDiagnosis TEXT,
    AdmImpression TEXT,
    ChiefComplaint TEXT,
    FinalDiagnosis TEXT,
    Height VARCHAR(20),
    Weight VARCHAR(20),
    BriefHistory TEXT,
    PhysicalExamination TEXT,
    GrowthDevHistory TEXT,
    CourseWard TEXT,
    ImmunizationStatus TEXT,
    Precautions TEXT
);

-- Out-patient and ER visits: account, plan, doctors, services and the visit's marks.
ALTER TABLE tbOutPatient ADD COLUMN BillingDate DATETIME;
ALTER TABLE tbOutPatient ADD COLUMN AccountNum VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN OPDStatus VARCHAR(10);
ALTER TABLE tbOutPatient ADD COLUMN HospPlan VARCHAR(1);
ALTER TABLE tbOutPatient ADD COLUMN Doctor1 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Doctor2 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Doctor3 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Doctor4 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Doctor5 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Service1 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Service2 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Service3 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Service4 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN Service5 VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN PackageID VARCHAR(20);
ALTER TABLE tbOutPatient ADD COLUMN HMOApprovalNum VARCHAR(30);
ALTER TABLE tbOutPatient ADD COLUMN ActionSlipNum VARCHAR(30);
ALTER TABLE tbOutPatient ADD COLUMN IsHemodialysis INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN IsChemo INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isOMP INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN DOTS INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isDiabet INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isCPClearance INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isRehab INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN IsRadiotherapy INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isHomeCare INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isPEME INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN isREPAT INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN ExpirationDate DATETIME;
ALTER TABLE tbOutPatient ADD COLUMN AdmType VARCHAR(10);
ALTER TABLE tbOutPatient ADD COLUMN ReferredBy VARCHAR(150);
ALTER TABLE tbOutPatient ADD COLUMN Mervale INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN ISHouseCase INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN LOANum VARCHAR(30);
ALTER TABLE tbOutPatient ADD COLUMN LateCharges INTEGER;
ALTER TABLE tbOutPatient ADD COLUMN UserID VARCHAR(20);
CREATE INDEX ix_tbOutPatient_DcrDate ON tbOutPatient (DcrDate);

-- The ER registration of a visit.
ALTER TABLE tbERMaster ADD COLUMN BedNumber VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN SeaFarer VARCHAR(30);
ALTER TABLE tbERMaster ADD COLUMN isPWD INTEGER;
ALTER TABLE tbERMaster ADD COLUMN isEmergencyCase INTEGER;
ALTER TABLE tbERMaster ADD COLUMN ArrivalCondition INTEGER;
ALTER TABLE tbERMaster ADD COLUMN ERClassID1 VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN ERClassID2 VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN ERClassID3 VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN ERClassID4 VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN ERClassID5 VARCHAR(20);
ALTER TABLE tbERMaster ADD COLUMN ERClassification VARCHAR(10);
ALTER TABLE tbERMaster ADD COLUMN DischargeRemarks TEXT;
ALTER TABLE tbERMaster ADD COLUMN DischargeCondition INTEGER;
ALTER TABLE tbERMaster ADD COLUMN DateTimeTransferred DATETIME;
ALTER TABLE tbERMaster ADD COLUMN ReasonofReferral TEXT;
ALTER TABLE tbERMaster ADD COLUMN ReferredFrom VARCHAR(150);
ALTER TABLE tbERMaster ADD COLUMN Dcrdate DATETIME;
ALTER TABLE tbERMaster ADD COLUMN UserID VARCHAR(20);

-- Clinical data of an out-patient or ER visit, one row per visit.
CREATE TABLE tboutpatienthistory (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    HospNum VARCHAR(20),
    BloodPressure VARCHAR(20),
    PulseRate VARCHAR(20),
    RespiratoryRate VARCHAR(20),
    Temperature VARCHAR(20),
    Weight VARCHAR(20),
    Height VARCHAR(20),
    OxygenSaturation VARCHAR(20),
    Pain VARCHAR(50),
    PainScale VARCHAR(20),
    GCS VARCHAR(20),
    Waist VARCHAR(20),
    AdmDiagnosis TEXT,
    AdmImpression TEXT,
    ChiefComplaint TEXT,
    ChiefComplaints TEXT,
    ChiefComplaintID1 VARCHAR(20),
    ChiefComplaintID2 VARCHAR(20),
    ChiefComplaintID3 VARCHAR(20),
    HowAdm VARCHAR(1),
    BroughtBy VARCHAR(1),
    NOI VARCHAR(150),
    TOI VARCHAR(50),
    POI VARCHAR(150),
    DOI VARCHAR(50),
    hasMedicoLegal INTEGER,
    ArrivalCondition INTEGER,
    VerbalStimuli INTEGER,
    PainfulStimuli INTEGER,
    Precautions TEXT,
    BriefHistory TEXT,
    PhysicalExamination TEXT,
    GrowthDevHistory TEXT,
    CourseWard TEXT,
    ImmunizationStatus TEXT,
    Findings TEXT,
    Medications TEXT,
    Diagnosis1 VARCHAR(20),
    Diagnosis2 VARCHAR(20),
    Diagnosis3 VARCHAR(20),
    Diagnosis4 VARCHAR(20),
    Diagnosis5 VARCHAR(20),
    DiagnosisDesc1 VARCHAR(255),
    DiagnosisDesc2 VARCHAR(255),
    DiagnosisDesc3 VARCHAR(255),
    DiagnosisDesc4 VARCHAR(255),
    DiagnosisDesc5 VARCHAR(255)
);
