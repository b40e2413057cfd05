-- The demo hospital announces discharge notices.
UPDATE tbHospitalInfo SET IsShowERDischargeNotice = 1;
