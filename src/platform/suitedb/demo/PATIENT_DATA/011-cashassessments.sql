-- The next cash assessment number follows the demo assessments ER1001 to ER1003.
UPDATE tbERChargeSlip SET AssessNum = '1004';
