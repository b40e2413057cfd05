-- Demo users' rights: NURSE1 an ER nurse, SUPER1 the ER's supervisor (right 29), OTHER1 has none.
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('NURSE1', '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights) VALUES ('SUPER1', '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|22|26|29|32');
