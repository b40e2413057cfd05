-- The installation's one counter row: the next charge-slip number and the next assessment number.
CREATE TABLE tbERChargeSlip (
    Chargeslip VARCHAR(10),
    AssessNum VARCHAR(10)
);
INSERT INTO tbERChargeSlip (Chargeslip, AssessNum) VALUES ('1', '1');
