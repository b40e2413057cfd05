-- Executive packages and admission packages a visit may carry (tbPatient2.PackageId, tbOutPatient.PackageID).
CREATE TABLE tbExecPackageCode (
    PackageID VARCHAR(20) NOT NULL PRIMARY KEY,
    Description VARCHAR(150)
);

CREATE TABLE tbCoADmPackage (
    PackageID VARCHAR(20) NOT NULL PRIMARY KEY,
    Package VARCHAR(150),
    Amount FLOAT,
    Status VARCHAR(1) DEFAULT 'A'
);

-- Medical services a visit is registered under, and chief complaints.
CREATE TABLE tbcoservice (
    ServiceID VARCHAR(20) NOT NULL PRIMARY KEY,
    Service VARCHAR(100)
);

CREATE TABLE tbcoChiefComplaint (
    ChiefComplaintID VARCHAR(20) NOT NULL PRIMARY KEY,
    ChiefComplaint VARCHAR(255)
);
