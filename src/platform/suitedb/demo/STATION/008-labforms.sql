-- Print groups of the demo laboratory requests, as the request save stamps them when the reprint is in use: the two
-- requests of the first ER visit were printed on one form, the admission's two on one form each; the requesting
-- doctors' names as the requests stored them.
UPDATE TBNURSECOMMUNICATIONFILE SET PRINTGROUP = '000090001BNURSE1DEMO-1', DoctorName = 'SANTIAGO, RAMON DIAZ'
 WHERE RequestNum IN ('LB00000101', 'LB00000111');
UPDATE TBNURSECOMMUNICATIONFILE SET PRINTGROUP = '000080001NURSE1DEMO-2', DoctorName = 'VILLANUEVA, CARMEN ORTIZ'
 WHERE RequestNum = 'LB00000112';
UPDATE TBNURSECOMMUNICATIONFILE SET PRINTGROUP = '000080001NURSE1DEMO-3', DoctorName = 'VILLANUEVA, CARMEN ORTIZ'
 WHERE RequestNum = 'LB00000113';

-- The demo station offers the laboratory request-form reprint (its menus), so the request saves stamp print groups.
INSERT INTO tbNurseSetup (Field, value, status) VALUES ('ShowReprintLab', '1', '1');
