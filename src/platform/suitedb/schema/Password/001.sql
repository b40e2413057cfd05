-- The suite's user master. The embedded database keeps a salted hash of what the sign-in protocol sends,
-- never the password or its enciphered text.
CREATE TABLE tbPasswordMaster (
    EmployeeID VARCHAR(20) NOT NULL PRIMARY KEY,
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    Initial VARCHAR(10),
    Station VARCHAR(10),
    Status CHAR(1) DEFAULT 'A',
    PasswordHash VARCHAR(200)
);
-- The departments each user may sign in to (the ER is department 33).
CREATE TABLE tbPasswordDepartment (
    EmployeeID VARCHAR(20) NOT NULL,
    DeptCode VARCHAR(5) NOT NULL,
    PRIMARY KEY (EmployeeID, DeptCode)
);
