-- An earlier cytology request of the admission 000080001, so that the next number of the series is the second.
INSERT INTO tbLBCytologyRequest (ControlNum, IdNum, HospNum, RoomID, Specimen, ClinicalHistory, XRayFindings,
    ClinicalImpression, Remarks, RequestDate)
VALUES ('CY000001', '000080001', '00001003', '201', 'PLEURAL FLUID', 'PLEURAL EFFUSION, RIGHT, 2 WEEKS',
    'BLUNTING OF THE RIGHT COSTOPHRENIC ANGLE', 'R/O MALIGNANCY', '', datetime('now', 'localtime', '-1 days'));
UPDATE tbLBRequestFormCounter SET LastNumber = 1 WHERE FormType = '0';
